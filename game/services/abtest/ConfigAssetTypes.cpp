/*
 * Keeps one table from exact C++ type to the function that binds an asset as that type. Add and
 * Register fill it through AddBinder, and Bind looks up an asset's run-time type there, so
 * registration has to come before binding.
 */
#include "game/services/abtest/ConfigAssetTypes.h"

#include <unordered_map>

namespace Velmora {
namespace {

// A function-local static is built on first use, so a registration made during static
// initialization still finds a live table.
std::unordered_map<std::type_index, ConfigAssetTypes::Binder>& Binders() {
    static std::unordered_map<std::type_index, ConfigAssetTypes::Binder> binders;
    return binders;
}

} // namespace

void ConfigAssetTypes::AddBinder(std::type_index type, Binder binder) {
    // Assignment rather than insert: registering a type twice leaves one entry.
    Binders()[type] = binder;
}

bool ConfigAssetTypes::IsRegistered(std::type_index type) {
    return Binders().count(type) != 0;
}

bool ConfigAssetTypes::Bind(engine::di::Container& container, const std::shared_ptr<engine::Asset>& asset) {
    const engine::Asset& object = *asset;
    // typeid of a reference to a polymorphic object gives its dynamic type, so a class derived
    // from a registered one is not found unless registered itself. The asset must not be null.
    auto it = Binders().find(typeid(object));
    if (it == Binders().end()) return false;
    it->second(container, asset);
    return true;
}

} // namespace Velmora
