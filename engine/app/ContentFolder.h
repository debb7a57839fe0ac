#pragma once
// Where the authored content (scenes/, templates/, assets/ ...) is found, so the game runs from
// wherever it is installed. In order:
//   1. --content DIR
//   2. the VELMORA_CONTENT environment variable
//   3. the installed folder next to the executable (`installedRelative` from its folder,
//      e.g. ../share/velmora)
//   4. the source tree the executable was built from (development builds)
// A folder named by 1 or 2 must hold scenes/, or the run is refused; 3 and 4 are used when they do.

#include <filesystem>
#include <string>

namespace engine {

struct ContentFolderSearch {
    std::string option;                      // --content, empty when not given
    std::string environment;                 // VELMORA_CONTENT, empty when unset
    std::filesystem::path executable;        // the running executable's path
    std::filesystem::path installedRelative; // from the executable's folder
    std::filesystem::path sourceTree;        // compiled in; may not exist on this machine
};

// Throws std::invalid_argument naming the option or variable and the folder, or listing where it
// looked when no content folder was found.
std::filesystem::path ResolveContentFolder(const ContentFolderSearch& search);

// The running executable (/proc/self/exe), else `argv0` made absolute.
std::filesystem::path RunningExecutable(const char* argv0);

} // namespace engine
