#pragma once

#include "engine/scene.hpp"
#include "platform/store.hpp"

namespace plosk {

// A store that charges nothing. "store.start" is "ready", "fail" or "hang"; "store.purchase" is "accept" or "fail".
// Like a real one it remembers what was paid for until the game has taken it, also over a restart.
class StoreStandIn : public Component, public IStore {
 public:
  void Initialize(IStoreListener& newListener, const std::vector<ProductDefinition>& definitions) override;
  void InitiatePurchase(const std::string& productId) override;

 private:
  void Later(Action answer);
  void FinishStart();
  void Decide(const std::string& productId, bool accepted);
  void Deliver(const std::string& productId);
  StoreProduct Find(const std::string& productId) const;

  IStoreListener* listener = nullptr;
  std::vector<StoreProduct> products;
};

}  // namespace plosk
