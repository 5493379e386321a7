/*
 * Creates banners from templates on a canvas of their own and counts those open.
 */
#include "screens/widgets/banner_manager.hpp"

#include "screens/widgets/banner.hpp"
#include "shell/layers.hpp"
#include "shell/theme/theme.hpp"

namespace plosk {

BannerManager::BannerManager() : ParentPopupGroup(theme::Canvas(node, "Banners", Depth::kOverlayEffects)) {}

Banner* BannerManager::Open(BannerType type) {
  // Leaving before the increment keeps the count right, as no banner would come to close.
  if (!Templates::Current().Find(NameOf(type))) return nullptr;
  ++OpenedBannerCount;
  return Instantiate(NameOf(type), ParentPopupGroup).Get<Banner>();
}

}  // namespace plosk
