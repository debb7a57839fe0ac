#pragma once
// A loaded scene: a named set of root objects, in the order they joined. Scenes are loaded
// additively by name from data/scenes/<name>.json through the SceneManager. Adding and removing a
// root take constant time (scenes of hundreds of thousands of roots build and unload in linear time).

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    bool IsLoaded() const { return _loaded; }
    const std::vector<SceneObject*>& RootObjects() const;
    // Finds an object by '/'-separated path from a root ("Canvas/StartButton"); null when absent.
    SceneObject* Find(std::string_view path) const;
    // Depth-first search of every object by name.
    SceneObject* FindDeep(std::string_view name) const;
    // Moves a root object (with its subtree) from its scene to the end of this scene's roots.
    // Children cannot change scene on their own: `root` must have no parent (asserted).
    void AdoptRoot(SceneObject& root);

private:
    friend class SceneManager;
    friend class SceneObject;
    void AddRoot(SceneObject* o);
    void RemoveRoot(SceneObject* o);
    void Compact() const;

    std::string _name;
    bool _loaded = false;
    // A removed root leaves a null slot (SceneObject::_rootSlot) until the list is next read.
    mutable std::vector<SceneObject*> _roots;
    mutable std::size_t _holes = 0;
};

} // namespace engine
