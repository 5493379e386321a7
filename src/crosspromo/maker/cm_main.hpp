#pragma once

#include "engine/drawing/texture.hpp"
#include "shell/mono_singleton.hpp"

namespace plosk {

struct HttpResponse;

// The oldest promotion fetcher. The game never starts it, so the lobby icon and the popup that need it stay away.
class CM_main : public MonoSingleton<CM_main> {
 public:
  CM_main() { node.name = "CallBannerInofo"; }

  // Asks the banner server for a title to promote, and then fetches its two pictures.
  void callAppInfo(const std::string& projectCode, const std::string& displayForm, const std::string& platform);
  bool HasLargeBanner() const { return isCrossPromotionSuceess && CM_LageBanner; }

  bool isCrossPromotionSuceess = false;
  std::shared_ptr<Texture> CM_LageBanner, CM_SmallIcon;
  std::string TargetAppUrl, TargetProjectCode;
  // Each time one of the two pictures has arrived.
  Signal<> pictureArrived;

  // Takes the first title of the banner server's list, and fetches its pictures.
  void OnList(const HttpResponse& response);

 private:
  void FetchImage(const std::string& url, std::shared_ptr<Texture>& target);
  void Fail(std::string_view line);
};

}  // namespace plosk
