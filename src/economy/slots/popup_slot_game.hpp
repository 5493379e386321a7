#pragma once

#include "economy/events/event_local_data.hpp"
#include "economy/slots/slot_game_reel.hpp"
#include "economy/store/sale_popup.hpp"
#include "engine/scene/hold.hpp"
#include "playerdata/player_data_manager.hpp"

namespace plosk {

class Button;
class SecretPrize;
class Slider;
class Text;

// Says that the machine was opened from its icon.
struct PopupDataHalloweenSlot : IPopupData {};

// The slot machine of either slot event. A spin costs coins, but for one a day and each that fills the lucky gauge.
class PopupSlotGame : public CoinBarPopup {
 public:
  static constexpr int MAX_LUCKY_GAUGE = PlayerDataManager::MAX_LUCKY_GAUGE;

  explicit PopupSlotGame(const SlotEvent& event);

  void OnPopupStart() override;
  void OnUpdate() override;
  void OnEventClose() override;
  void OnEventSpin();
  void OnEventFreeSpin() { Spin(0); }
  // The day's sale, or else the coin shop.
  void OpenShopPopup();

 private:
  // Only the Saint Patrick machine lights a row of its pay table.
  struct PayTableItem {
    size_t row;
    Ref<Node> highlight;
  };

  bool IsHalloween() const { return event.key == eEventKey::HALLOWEEN; }
  UserLocalSlotTime& Local() const { return CommonUserLocalData::Current().Slot(event.key); }
  int& LuckyGauge() const;
  void Spin(int cost);
  void Pay(int cost, RewardItemData prize);
  Routine ShowResult(RewardItemData prize, bool paid);
  void Award(RewardItemData prize, bool paid, SecretPrize& secret);
  void RefreshControls();
  void LightPayRow(RewardItemData prize);

  // --- popup_slot_game_view.cpp ---
  static constexpr Vec2 kButtonsAt{0, -288};
  static constexpr float kButtonsApart = 140;
  void BuildView();
  void BuildPayTable(Node& card);
  // What its event's prize table pays, in the table's order.
  std::vector<RewardItemData> Prizes() const;

  const SlotEvent event;
  Hold spinLock;
  Ref<Node> ObjView, ObjReelMatchEffect, ObjLucySlotMachine;
  Ref<Button> ObjButtonFreeSpin, ObjButtonSpin;
  Ref<Slider> sliderLuckyGauge;
  Ref<Text> textLucyGaugeValue, textTimer;
  std::vector<Ref<SlotGameReel>> slotGameReels;
  std::vector<PayTableItem> listPayTables;
  // The row lit after the last spin; none before a prize that has a row.
  std::optional<size_t> tableIdx;
};

// A slot event's pack of the day: a small one for a player who has never paid, and a large one for the others.
class PopupSlotSale : public SalePopup {
 public:
  explicit PopupSlotSale(eEventKey key);

 private:
  void OnPurchaseSuccess() override;

  const eEventKey key;
};

}  // namespace plosk
