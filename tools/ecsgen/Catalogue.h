#pragma once
// The component catalogue as the generator sees it: contexts, components in index order, field types
// resolved to C++ spellings, and the names every generated piece takes. Load() validates the file and
// throws CatalogueError naming the file, the JSON location and the problem.

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace ecsgen {

class CatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FieldType {
    std::string name;       // as written in the catalogue, e.g. "list<GameEntity>"
    std::string cpp;        // storage type in the component
    std::string param;      // parameter type of the generated operations
    std::string argument;   // type a listener receives
    bool entity = false;    // an entity reference: read through .Get()
};

struct Field {
    std::string name;
    FieldType type;
};

struct Event {
    bool any = false;     // context-wide listeners, otherwise listeners on the changed entity
    bool removed = false; // fires on removal, otherwise on addition and replacement
};

struct Component {
    std::string name;
    std::string typeName;
    int index = 0;
    std::vector<Field> fields;
    bool unique = false;
    bool cleanup = false;
    bool listener = false; // a listener component; its one field holds the listeners of `interfaceName`
    std::string interfaceName;
    std::string flagPrefix = "is";
    std::string indexName;
    std::vector<Event> events;

    bool IsFlag() const { return !listener && fields.empty(); }
};

struct CleanupFeature {
    std::string name;
    std::vector<std::string> order;
};

struct Context {
    std::string name;
    std::string eventFeature;
    CleanupFeature cleanupFeature;
    std::vector<Component> components;

    const Component* Find(const std::string& name) const;
};

struct Record {
    std::string name;
    std::vector<Field> fields;
};

struct Catalogue {
    std::string gameNamespace;
    std::vector<std::string> includes;
    std::vector<std::string> forwardDeclarations; // qualified class names
    std::vector<std::string> enums;               // opaque 32-bit enumerations of the game namespace
    std::vector<Record> records;
    std::vector<Context> contexts;

    static Catalogue Load(const std::filesystem::path& file);
};

} // namespace ecsgen
