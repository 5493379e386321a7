/*
 * Fetches an ad's file, prepares it and remembers it by ad id. LoadResource goes straight to
 * preparation for an ad it already knows, and otherwise through Download first. An entry is stored
 * once the view has reported the ad as preloaded, so GetResource does not return half-ready ones.
 * Failures on the way end in the caller's error handler.
 */
#include "crosspromo/sdk/cross_promotion_resources.hpp"

#include "crosspromo/bare_file_name.hpp"
#include "crosspromo/views/cross_promotion_view.hpp"
#include "engine/core/random.hpp"
#include "engine/engine.hpp"
#include "engine/services/preferences.hpp"

namespace plosk {
namespace {

Path CacheFolder() {
  constexpr std::string_view kKey = "zentrel_cross_promotion_folder";
  // Zero means that no number has been drawn yet, and the range leaves it out. The stored number
  // gives later runs the same folder, so the constructor can clear what an earlier run left.
  if (Prefs().GetInt(kKey) == 0) {
    Prefs().SetInt(kKey, CosmeticRandom().Range(1000000, 9999999));
    Prefs().Save();
  }
  return Engine::Current().DataFolder() / fmt::format("zentrel_{}", Prefs().GetInt(kKey));
}

}  // namespace

CrossPromotionResources::CrossPromotionResources(CrossPromotionNetworks& networks)
    : networks(networks), folder(CacheFolder()) {
  RemovePath(folder);
}

const AdResource* CrossPromotionResources::GetResource(const AdInfo& ad) const {
  const auto found = loadedResources.find(ad.Id);
  return found == loadedResources.end() ? nullptr : &found->second;
}

void CrossPromotionResources::RemoveResource(const AdInfo& ad) {
  if (const auto entry = loadedResources.extract(ad.Id)) RemovePath(entry.mapped().file);
}

void CrossPromotionResources::LoadResource(const AdInfo& ad, CrossPromotionView& view, Action onLoaded,
                                           AdErrorHandler onFailed) {
  if (const AdResource* known = GetResource(ad)) return PrepareResource(ad, view, *known, onLoaded, onFailed);
  if (ad.ResourceType == AdResourceType::None)
    return onFailed({AdErrorType::NotSupportResource, "Can't download a resource."});
  // This may run after LoadResource has returned, so it holds copies of all but the view. Binding
  // it to the view drops the step if the view is gone.
  const auto prepare = [=, this, &view](const Path& file) { PrepareResource(ad, view, {file}, onLoaded, onFailed); };
  Download(ad, Bind(view, prepare), onFailed);
}

void CrossPromotionResources::Download(const AdInfo& ad, std::function<void(const Path&)> onDone,
                                       AdErrorHandler onFailed) {
  const std::string tag = fmt::format("[ZCrossPromotion.{}DownloadHandler]", NameOf(ad.ResourceType));
  const auto fail = [=](const ErrorInfo& error) {
    LogWarning("{} Failed to download a resource.", tag);
    onFailed(error);
  };
  // Takes the last part of the address: "ads/pic.png" gives "pic.png". Without a slash, rfind
  // returns npos, which wraps to 0 and takes the whole text. A name that is not bare could lead
  // out of the folder.
  const std::string name = ad.ResourceUrl.substr(ad.ResourceUrl.rfind('/') + 1);
  if (!IsBareFileName(name)) return fail({AdErrorType::NoAdResource, "Can't find a resource."});

  const Path file = folder / name;
  const auto succeed = [=] {
    LogInfo("{} Success: {}", tag, file.string());
    onDone(file);
  };
  if (FileExists(file)) return succeed();
  std::error_code reportedByTheDownload;
  // The constructor removed the folder, so it is made again here. With an error code the call
  // reports a failure without throwing.
  std::filesystem::create_directories(folder, reportedByTheDownload);
  networks.SendDownloadProtocol(ad.ResourceUrl, file, succeed, fail);
}

void CrossPromotionResources::PrepareResource(const AdInfo& ad, CrossPromotionView& view, AdResource resource,
                                              Action onLoaded, AdErrorHandler onFailed) {
  // Also forgets an ad that was loaded before, so that one the view could not preload again no
  // longer counts as loaded.
  const auto fail = [this, id = ad.Id, onFailed](const ErrorInfo& error) {
    loadedResources.erase(id);
    onFailed(error);
  };
  if (ad.ResourceType == AdResourceType::None) return fail({AdErrorType::NotSupportResource, "Can't load a resource."});
  if (ad.ResourceType == AdResourceType::Image && !resource.sprite) {
    auto bytes = ReadFile(resource.file);
    if (!bytes) return fail({AdErrorType::NoAdResource, "Can't find a resource."});
    resource.sprite = Sprite::Whole(Texture::Packed(std::move(*bytes)));
    // A banner passes over such a picture by itself; a full-screen ad would show black.
    if (!resource.sprite.texture && ad.PlacementType != AdType::Banner)
      return fail({AdErrorType::NoAdResource, "Can't load a resource."});
  }
  const auto keep = [this, id = ad.Id, resource, onLoaded] {
    loadedResources[id] = resource;
    onLoaded();
  };
  view.PreloadAd(ad, resource, Bind(*this, keep), Bind(*this, fail));
}

}  // namespace plosk
