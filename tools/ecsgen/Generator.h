#pragma once
// Turns a catalogue into the sources of the typed entity layer: a fixed set of files, listed in
// OutputFiles.def (so that the build knows them in advance), each starting with the "generated — do
// not edit" banner.

#include <map>
#include <string>

#include "Catalogue.h"

namespace ecsgen {

class Generator {
public:
    Generator(const Catalogue& catalogue, std::string sourceName);

    // File name (relative to the output folder) to content, for every file of OutputFiles.def.
    std::map<std::string, std::string> Generate() const;

private:
    std::string Banner() const;
    std::string TypesHeader() const;
    std::string ComponentsHeader() const;
    std::string LookupHeader() const;
    std::string LookupSource() const;
    std::string MatchersHeader() const;
    std::string MatchersSource() const;
    std::string ListenersHeader() const;
    std::string EntitiesHeader() const;
    std::string EntitiesSource() const;
    std::string ContextsHeader() const;
    std::string ContextsSource() const;
    std::string EventSystemsHeader() const;
    std::string EventSystemsSource() const;
    std::string CleanupSystemsHeader() const;
    std::string CleanupSystemsSource() const;
    std::string VisitorHeader() const;

    const Catalogue& _catalogue;
    std::string _sourceName;
};

} // namespace ecsgen
