#pragma once

#include <optional>

#include "economy/store/catalogue.hpp"
#include "platform/store.hpp"
#include "shell/mono_singleton.hpp"

namespace plosk {

// The game's one door to the store: its start, its prices, and one purchase at a time.
class IAPManager : public MonoSingleton<IAPManager>, public IStoreListener {
 public:
  using StoreProductType = plosk::StoreProductType;
  using SuccessHandler = std::function<void(const StorePurchase&)>;
  using FailureHandler = std::function<void(PurchaseFailureReason)>;

  void OnCreated() override;
  void Initialize();

  // False while the store is not ready or another purchase is open. `onSuccess` must grant the goods, whatever has
  // become of the screen that sold them.
  bool BuyProduct(StoreProductType product, SuccessHandler onSuccess, FailureHandler onFailure);
  // Empty while the store is not ready.
  std::string GetProductPrice(StoreProductType product) const;
  // Puts a blank between a leading currency sign and the digits.
  static std::string GetPrettyLocalizedPriceString(std::string price);
  bool AvailableToPurchaseProduct(StoreProductType product) const;

  bool Initializing = false;
  bool IsStoreInitialized = false;
  bool IsStoreInitFailed = false;

  void OnInitialized(const std::vector<StoreProduct>& offered) override;
  void OnInitializeFailed(InitializationFailureReason reason) override;
  PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) override;
  void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) override;

 private:
  struct OpenPurchase {
    StoreProductType product;
    SuccessHandler actionPurchaseSuccess;
    FailureHandler actionPurchaseFail;
  };

  const StoreProduct* Find(StoreProductType product) const;
  // Ends the open purchase and returns it, if it is the one for this product.
  std::optional<OpenPurchase> TakeOpenPurchase(const std::string& productId);

  std::vector<StoreProduct> products;
  std::optional<OpenPurchase> openPurchase;
};

}  // namespace plosk
