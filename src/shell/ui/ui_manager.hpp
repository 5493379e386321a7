#pragma once

#include <functional>
#include <limits>

#include "engine/core/date_time.hpp"
#include "engine/scene/hold.hpp"
#include "shell/mono_singleton.hpp"
#include "shell/ui/coin_bar.hpp"

namespace plosk {

class CoinShopRouting;
class FadePanel;
class SessionFlow;
class Popup;
struct Sprite;
enum class ServerItemIndex : int;

// The UI that belongs to no scene and no popup: the wait indicator, the coin bar with its flying coins and its way to
// the shop, the back key, and what happens when the application is paused, resumed or quit.
class UIManager : public MonoSingleton<UIManager> {
 public:
  UIManager();

  // --- Wait indicator. Calls do not stack: one HideLoading ends the wait. ---
  void ShowLoading();
  void HideLoading();
  bool IsModalLoading = false;

  // --- Coin bar ---
  // Shows the bar, over or under the popups.
  // Below `ceiling`, a world y, until the next call.
  void SetCoinCurrencyMenuLayer(bool isPopupOverLayer, float ceiling = std::numeric_limits<float>::infinity());
  void HideCoinCurrentMenuLayer();
  // While a level is played, the world y of the bottom of its panel's top row, which popups over the level keep the
  // coin bar below so that the moves stay in sight; the panel sets it. Elsewhere the bar stays at the top.
  std::function<float()> levelPanelBottom;
  float LevelPanelBottom() const {
    return levelPanelBottom ? levelPanelBottom() : std::numeric_limits<float>::infinity();
  }
  // The bar over the popups, below the panel of a level.
  void SetCoinBarOverPopupsBelowPanel() { SetCoinCurrencyMenuLayer(true, LevelPanelBottom() - kCoinBarGap); }
  // Over a level, lowers a popup's card until its ribbon clears the bar, and shrinks it if the window is too short.
  void FitBelowCoinBar(Node& card) const;
  static constexpr float kCoinBarGap = 6;
  void ShowDoubleShopCoinAlarm(bool show);
  void HideDailyFreeCoinTag();
  // Flies coins from a point of `parent` to the bar, with input off, and then calls back, even if `parent` is gone.
  void ShowGetCoinEffect(Node& parent, Vec2 offset, Action callBack, int getCoin);
  // While set, the counter waits for the flying coins rather than following the balance.
  bool holdOnUpdateCoin = false;
  // Coins that the player has won but that the counter leaves out until their prize is shown.
  int coinsNotShownYet = 0;
  bool HasEnteredFreeCoinShop = false;

  // --- The bar's + button ---
  void OnPopupShopCoin(Button& addButton);
  void OffPopupShopCoin();
  void StarterPackCloseEventAfterShopCoinButtonPress();
  // The plain or the double shop, whichever the player is due.
  void OpenCoinShop();
  // Which shop or offer opens; the economy sets it at start.
  static inline CoinShopRouting* coinShopRouting = nullptr;

  // --- Back key ---
  // What it does in a level when no popup is open; the game loop sets it at start.
  static inline std::function<void()> levelBackKey;

  // --- Shared with other screens ---
  void DisableEventSystem();
  void EnableEventSystem() { inputOff.reset(); }
  void CancelBooster() const { eventCancelBooster.Emit(); }
  // Empty for a number that is no item.
  Sprite GetServerRewardItemTypeSprite(ServerItemIndex itemIndex) const;
  // This game's page in the store.
  static std::string StoreURL();
  static bool IsNotchScreen() { return false; }

  Signal<> eventCancelBooster;
  bool shakeSelectedBooster = false;
  // A resume has started a table refresh.
  bool refreshLobby = false;
  bool IsAppPause = false;
  // The game's side of the start, pause, resume and quit; the application sets it at start.
  static inline SessionFlow* sessionFlow = nullptr;

  void OnStart() override { Start(InitShell()); }
  void OnUpdate() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

 private:
  Routine InitShell();
  void UpdateStoreVersionCheck();
  void CheckBackKey();
  void Resume();
  Routine waitShowGetCoinEffect(Ref<Node> parent, Vec2 offset, Action callBack, int getCoin);
  Routine FlyCoin(Vec2 from);
  Routine waitStoreInit();

  FadePanel& modalLoading;
  const CoinBar coinBar;
  Ref<Button> ButtonAddCoin;
  // The + button rests for as long as what it opened is there, however that comes to be closed.
  Ref<Popup> openedByAddButton;
  bool isWaitingForStore = false;
  Hold inputOff;
  bool IsInit = false;
  DateTime appPauseLastTime;
};

}  // namespace plosk
