#pragma once

#include "economy/rewards/prizes.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/core/date_time.hpp"
#include "engine/ui.hpp"
#include "shell/popups/popup.hpp"

namespace plosk {

// The wheel of prizes: one free spin each day, and richer ones for coins after it.
class PopupDailySpinReward : public Popup {
 public:
  static constexpr int MaxItem = 8;
  static constexpr int RetryCoinCount = 5;
  // Slots follow one another clockwise from the top.
  static constexpr float kSlotAngle = 360.f / MaxItem;

  PopupDailySpinReward();

  void OnPopupStart() override;
  void OnEventClose() override;
  void OnLateUpdate() override;
  void OnDestroyed() override { Audio().Stop(loopSound); }

 private:
  void BuildWheel();
  void UpdateSpinData();
  void ShowSlots(std::span<const WeightedPrize> table);
  void OnPressSpin();
  Routine Spin(int slot);
  // The prize has been granted when the wheel was pressed.
  void ShowPrize(int slot);

  // The wheel on show is the paid one.
  bool spinByCoin = false;
  bool isSpinning = false;
  // The daily bonus before this spin, which the free spin replaces before its prize is shown.
  DateTime lastBonusBeforeSpin;
  SecretPrize secretPrize;
  SoundHandle loopSound;
  Ref<Image> boardImage;
  Ref<Node> rouletteBody, selectBar, freeButton, paidButton, objCloseButton;
};

}  // namespace plosk
