/*
 * Ties a picture on the screen to the promotion: the view registers when it starts, and
 * VGCrossPromotion calls SetImage once the pictures are settled.
 */
#include "crosspromo/maker/vg_cross_promotion.hpp"
#include "shell/scenes/scene_control_manager.hpp"
#include "shell/theme/theme.hpp"

namespace plosk {

void VGCrossPromotionImage::OnStart() {
  VGCrossPromotion& promotion = VGCrossPromotion::Instance();
  // Before the server has answered, IsEnable is still false and the place is hidden; SetImage
  // shows it again.
  if (ActiveOrDeactiveObject) ActiveOrDeactiveObject->SetActive(promotion.IsEnable);
  promotion.AddObserver(*this);
}

void VGCrossPromotionImage::SetImage() {
  if (ActiveOrDeactiveObject) ActiveOrDeactiveObject->SetActive(true);
  if (TargetImage) TargetImage->SetSprite(Sprite::Whole(VGCrossPromotion::Instance().GetTexture(Source)));
  if (Source != VGXPMSource::Banner || SceneControlManager::Instance().IsLoadingScene) return;
  VGCrossPromotion::Instance().bannerShown.Emit();
}

Node& AddPromotionRow(Node& list, float width) {
  Node& row = theme::Panel(list, {0, 0}, {width, 108});
  row.name = "PromotionRow";
  auto& view = row.Add<VGCrossPromotionImage>(VGXPMSource::Banner);
  // The row is its own place to hide, so background, picture and button go together.
  view.ActiveOrDeactiveObject = row;
  view.TargetImage = AddImage(row, "", {.at = {0, 3}, .size = {width - 36, 72}});
  view.TargetImage->keepAspect = true;
  row.Add<Button>().OnClick(view, &VGCrossPromotionImage::OnPressDownloadButton);
  return row;
}

}  // namespace plosk
