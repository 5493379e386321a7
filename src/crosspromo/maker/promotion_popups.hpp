#pragma once

#include "crosspromo/maker/popup_combination.hpp"
#include "engine/drawing/image.hpp"

namespace plosk {

// Asks whether to quit, under a picture of the promoted title. With no picture to show it quits without asking.
class PopupAppQuitCrossPromotion : public Popup {
 public:
  PopupAppQuitCrossPromotion();

  void OnPopupStart() override;
  void OnEventOK() override;

 private:
  Ref<Image> ImageCrossPromotion;
};

// Offers the title that CM_main has fetched, and closes at once if there is none.
class PopupCrossPromotion : public PopupCombination {
 public:
  PopupCrossPromotion();

  void OnPopupStart() override;
  void OnEventOK() override;
  void OnEventClose() override;

 private:
  Ref<Image> ImageBanner;
  bool isPressDownloadButton = false;
};

void AddPromotionTemplates(Templates& templates);

}  // namespace plosk
