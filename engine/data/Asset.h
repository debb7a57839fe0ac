#pragma once
// A shared authored asset (configuration asset, template, controller ...). Loaded once per name by
// the AssetDatabase and shared by every reference.

#include <string>

#include "engine/core/Object.h"

namespace engine {

class Asset : public EngineObject {
public:
    const std::string& AssetName() const { return _assetName; }
    const std::string& SourceFile() const { return _sourceFile; }
    // Called once every field was read (and references resolved).
    virtual void OnLoaded() {}

private:
    friend class AssetDatabase;
    std::string _assetName;
    std::string _sourceFile;
};

} // namespace engine
