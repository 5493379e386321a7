/*
 * Looks up a named asset in the settings and hands on null for a value that is not an object.
 */
#include "ads/sdk/asset_manager.hpp"

#include "engine/services/settings.hpp"

namespace plosk {

void ResourcesAssetManager::LoadAsset(const std::string& name, Progress progress, Complete complete) {
  // Captures copies, as the arguments are gone when this runs.
  routineHost.CallAfter(0, [=] {
    const Json asset = Settings().Has(name) ? Settings().Get(name) : Json();
    Invoke(progress, 1.f);
    if (!asset.is_object()) LogError("[ResourcesAssetManager] Failed to load");
    Invoke(complete, asset.is_object() ? asset : Json());
  });
}

}  // namespace plosk
