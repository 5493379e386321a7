#pragma once

#include <optional>

namespace plosk {

class Popup;
class UIManager;

// What the coin bar's + button and the popups that find coins short ask of the shop side: which shop or offer opens.
// The economy registers one at start (UIManager::coinShopRouting); without it the + button opens nothing.
class CoinShopRouting {
 public:
  virtual ~CoinShopRouting() = default;
  virtual bool IsOnline() const = 0;
  virtual bool IsStoreReady() const = 0;
  virtual bool IsStoreStarting() const = 0;
  // Starts the store unless it is ready or already starting.
  virtual void StartStore() = 0;
  // The offer that comes before the shop: nullopt when none is due, else what was opened.
  virtual std::optional<Popup*> OpenOfferBeforeShop(UIManager& ui) = 0;
  // Notes that the player asked for the shop from the bar.
  virtual void NoteShopAskedFromBar() = 0;
  virtual bool IsDoubleShopDue() const = 0;
  // PopupManager's: wherever coins run short.
  virtual void OpenPopupShopCoin() = 0;
  virtual bool CheckSeasonEvent() = 0;
  virtual void StarterPackCloseEventAfterShopCoinButtonPress() = 0;
};

}  // namespace plosk
