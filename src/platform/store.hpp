#pragma once

#include <string>
#include <vector>

#include "engine/core/named_enum.hpp"

namespace plosk {

PLOSK_ENUM(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable, AppNotKnown);
PLOSK_ENUM(PurchaseFailureReason, UserCancelled, PaymentDeclined, ProductUnavailable);

// A consumable that the game wants to sell, with its list price in US cents.
struct ProductDefinition {
  std::string id;
  int cents = 0;
};

// A product as the player's store offers it.
struct StoreProduct {
  std::string id;
  std::string title;
  std::string isoCurrencyCode;
  double price = 0;
  std::string priceText;
  bool availableToPurchase = false;
};

struct StorePurchase {
  StoreProduct product;
  std::string transactionId;
  // Proof of payment, and so never logged.
  std::string receipt;
};

// A purchase left pending is delivered again at the next start.
enum class PurchaseProcessingResult { Complete, Pending };

// Hears the store's answers, always on a later frame than the call that led to them.
class IStoreListener {
 public:
  virtual ~IStoreListener() = default;

  virtual void OnInitialized(const std::vector<StoreProduct>& products) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase) = 0;
  virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) = 0;
};

// The device's in-app purchase service.
class IStore {
 public:
  virtual ~IStore() = default;

  // The listener must last as long as the game.
  virtual void Initialize(IStoreListener& listener, const std::vector<ProductDefinition>& products) = 0;
  virtual void InitiatePurchase(const std::string& productId) = 0;
};

}  // namespace plosk
