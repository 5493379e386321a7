/*
 * Connects the game to the platform's store: it declares the catalogue's products, keeps what the
 * store offers and handles one purchase at a time. BuyProduct stores the caller's handlers in
 * openPurchase, and the store's answer, matched by product id, takes them out again through
 * TakeOpenPurchase. A payment that arrives without a waiting caller is delivered by an Order built
 * on the spot. Either way ProcessPurchase books it only after the goods were handed over.
 */
#include "economy/store/iap_manager.hpp"

#include "ads/ad_network_manager.hpp"
#include "board/current_level_cache.hpp"
#include "economy/store/order.hpp"
#include "engine/services/preferences.hpp"
#include "platform/platform.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playerdata/server/irv_manager.hpp"

namespace plosk {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Bytes of the form 10xxxxxx continue a UTF-8 character that began earlier.
bool ContinuesACharacter(char utf8) { return (utf8 & 0xc0) == 0x80; }

// While the double shop is on offer, that is where coins are bought.
Order OrderFromEarlier(StoreProductType product) {
  // The comparison relies on the coin products being the first members of StoreProductType.
  const bool doubled = product <= StoreProductType::Coin5 && PlayerDataManager::Instance().EnabledDoubleShopCoin;
  return Order::For(product, doubled ? CoinShopType::DoubleCoin : CoinShopType::Regular);
}

void Book(StoreProductType product) {
  CurrentLevelCache::IAPProductStack.push_back(ToInt(product));
  PlayerDataManager& player = PlayerDataManager::Instance();
  // Adds the catalogue's price in dollars, 12.99 for 1299 cents, whatever currency the store
  // charged.
  player.PayTotalDollar += EntryOf(product).cents / 100.f;
  player.SavePayInfo();
  Prefs().Save();
  AdNetworkManager::Instance().ResetAdTime();
}

}  // namespace

void IAPManager::OnCreated() {
  // A start that failed is tried again whenever the game server answers anew.
  IRVManager::onNetVerified.Connect(*this, [this] {
    // Initialize clears this flag, so a new answer from the server starts no second attempt while
    // one is under way or after one has succeeded.
    if (IsStoreInitFailed) Initialize();
  });
  Initialize();
}

void IAPManager::Initialize() {
  Initializing = true;
  // Both flags are reset before the store is called, so that an answer given during the call is
  // not overwritten.
  IsStoreInitialized = IsStoreInitFailed = false;
  std::vector<ProductDefinition> definitions;
  for (const CatalogueEntry& entry : Catalogue()) definitions.push_back({entry.id, entry.cents});
  Platform::Get<IStore>().Initialize(*this, definitions);
}

void IAPManager::OnInitialized(const std::vector<StoreProduct>& offered) {
  products = offered;
  IsStoreInitialized = true;
  Initializing = IsStoreInitFailed = false;
  LogInfo("Available items: {}", products.size());
  for (const StoreProduct& product : products) LogInfo("{} - {}", product.title, product.priceText);
}

void IAPManager::OnInitializeFailed(InitializationFailureReason reason) {
  Initializing = IsStoreInitialized = false;
  IsStoreInitFailed = true;
  LogInfo("Billing failed to initialize!");
  switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable: return LogInfo("Billing disabled!");
    case InitializationFailureReason::NoProductsAvailable: return LogInfo("No products available for purchase!");
    case InitializationFailureReason::AppNotKnown:
      return LogError("Is your App correctly uploaded on the relevant publisher console?");
  }
}

// The pointer leads into products and holds until the next OnInitialized replaces them. It is null
// for a product that the store did not offer, and also before the store has answered.
const StoreProduct* IAPManager::Find(StoreProductType product) const {
  const auto found = std::ranges::find(products, EntryOf(product).id, &StoreProduct::id);
  return found == products.end() ? nullptr : &*found;
}

std::string IAPManager::GetProductPrice(StoreProductType product) const {
  return Find(product) ? Find(product)->priceText : "";
}

bool IAPManager::AvailableToPurchaseProduct(StoreProductType product) const {
  return Find(product) && Find(product)->availableToPurchase;
}

// Puts a space between a currency sign of one character and the amount: $4.99 becomes $ 4.99. The
// sign may take several bytes, as the euro's three do, so the search skips continuation bytes. A
// longer sign such as US$ is left alone, since its second character is no digit.
std::string IAPManager::GetPrettyLocalizedPriceString(std::string price) {
  if (price.empty() || IsDigit(price.front())) return price;
  const auto second = std::find_if_not(price.begin() + 1, price.end(), ContinuesACharacter);
  if (second != price.end() && IsDigit(*second)) price.insert(second, ' ');
  return price;
}

bool IAPManager::BuyProduct(StoreProductType product, SuccessHandler onSuccess, FailureHandler onFailure) {
  // A refusal calls neither handler; the caller learns of it from the result alone.
  if (!IsStoreInitialized || openPurchase) return false;
  // Stored before the store is called, so that an answer during the call already finds it.
  openPurchase = {product, std::move(onSuccess), std::move(onFailure)};
  Platform::Get<IStore>().InitiatePurchase(EntryOf(product).id);
  return true;
}

std::optional<IAPManager::OpenPurchase> IAPManager::TakeOpenPurchase(const std::string& productId) {
  // An answer for another product leaves the waiting purchase in place.
  if (!openPurchase || EntryOf(openPurchase->product).id != productId) return {};
  // Emptied before the handler runs, so the handler can start a new purchase itself.
  return std::exchange(openPurchase, std::nullopt);
}

PurchaseProcessingResult IAPManager::ProcessPurchase(const StorePurchase& purchase) {
  LogInfo("Purchase OK: {}", purchase.product.id);
  const auto entry = std::ranges::find(Catalogue(), purchase.product.id, &CatalogueEntry::id);
  // An id that the catalogue does not know is neither delivered nor booked, and is left pending.
  if (entry == Catalogue().end()) return PurchaseProcessingResult::Pending;
  const auto product = static_cast<StoreProductType>(entry - Catalogue().begin());

  // Opened before the goods are given, so that it spans both the delivery and Book.
  const Preferences::Batch goodsAndFlagsTogether(Prefs());
  if (const auto open = TakeOpenPurchase(entry->id)) {
    Invoke(open->actionPurchaseSuccess, purchase);
  } else if (const Order paidForEarlier = OrderFromEarlier(product); paidForEarlier.HasGoods()) {
    paidForEarlier.Deliver();
  } else {
    // Without goods to give, the payment stays pending and is not added to the player's total.
    return PurchaseProcessingResult::Pending;
  }
  Book(product);
  return PurchaseProcessingResult::Complete;
}

void IAPManager::OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) {
  LogInfo("Purchase failed: {} {}", productId, NameOf(reason));
  // A failure that matches no waiting purchase is only logged.
  if (const auto open = TakeOpenPurchase(productId)) Invoke(open->actionPurchaseFail, reason);
}

}  // namespace plosk
