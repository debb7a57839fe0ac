#pragma once
// Problems the renderer meets while drawing (a missing texture, an unknown mesh, a shader that does not
// compile) are reported once per asset through the engine log and drawn with the magenta placeholder, so
// a bad file shows on screen without flooding the log frame after frame.

#include <set>
#include <string>

namespace engine {

class RenderReport {
public:
    // Logs `message` as an error the first time `key` is reported; true when it was logged now.
    bool Once(const std::string& key, const std::string& message);
    bool WasReported(const std::string& key) const { return _seen.count(key) > 0; }
    std::size_t Count() const { return _seen.size(); }

private:
    std::set<std::string> _seen;
};

} // namespace engine
