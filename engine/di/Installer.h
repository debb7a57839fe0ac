#pragma once
// Installers: an asset kind (placed in a scene context's installer list by name) and a component
// kind (placed on a scene object, installed by the scene's context with its authored fields).

#include "engine/data/Asset.h"
#include "engine/di/Container.h"
#include "engine/scene/Behaviour.h"

namespace engine::di {

class InstallerAsset : public Asset, public IInstaller {};

class MonoInstaller : public Behaviour, public IInstaller {};

} // namespace engine::di
