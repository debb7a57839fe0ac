/*
 * Builds one message for what() and keeps its three parts, so a handler can read them separately.
 */
#pragma once
// Error of authored data: names the file, the JSON path and the problem.

#include <stdexcept>
#include <string>

namespace engine {

class DataError : public std::runtime_error {
public:
    // The base is initialised first, so Format reads the strings before they are moved from.
    DataError(std::string file, std::string jsonPath, std::string problem)
        : std::runtime_error(Format(file, jsonPath, problem)), _file(std::move(file)), _path(std::move(jsonPath)),
          _problem(std::move(problem)) {}
    const std::string& File() const { return _file; }
    const std::string& JsonPath() const { return _path; }
    const std::string& Problem() const { return _problem; }

private:
    static std::string Format(const std::string& file, const std::string& path, const std::string& problem) {
        // An empty path stands for the document root: "a.json", "" and "bad" give "a.json: /:
        // bad".
        return file + ": " + (path.empty() ? "/" : path) + ": " + problem;
    }
    std::string _file, _path, _problem;
};

} // namespace engine
