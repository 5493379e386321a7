/*
 * Runs purchases from the sheet to the grant, with a list of unconsumed ids in the preferences as
 * its memory. Initialize builds the products and answers a frame later; a successful start also
 * delivers again what an earlier run left over. A purchase passes from InitiatePurchase through
 * Decide, which notes the id, to Deliver, which strikes it off once the listener has taken it.
 */
#include "platform/standins/store_stand_in.hpp"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/core/strings.hpp"
#include "engine/services/preferences.hpp"
#include "engine/services/settings.hpp"
#include "platform/standins/device_ui.hpp"
#include "platform/standins/event_log.hpp"

namespace plosk {
namespace {

constexpr std::string_view kService = "store";
// Product ids, each followed by a comma.
constexpr std::string_view kUnconsumedKey = "StandInUnconsumed";

Routine AnswerAfterDelay(Action answer) {
  co_await UnscaledSeconds(Settings().Number("store.delay"));
  Invoke(answer);
}

}  // namespace

void StoreStandIn::Later(Action answer) { Start(AnswerAfterDelay(std::move(answer))); }

void StoreStandIn::Initialize(IStoreListener& newListener, const std::vector<ProductDefinition>& definitions) {
  listener = &newListener;
  products.clear();
  for (const auto& [id, cents] : definitions) {
    // The price text comes from whole cents: 205 gives "$2.05", where the padding keeps the zero.
    products.push_back({id, id, "USD", cents / 100., fmt::format("${}.{:02}", cents / 100, cents % 100), true});
  }
  // On the very next frame, since the lobby asks what is on sale as soon as it shows.
  After(0, [this] { FinishStart(); });
}

void StoreStandIn::FinishStart() {
  const std::string outcome = Settings().String("store.start");
  // Leaves the listener without any answer, neither success nor failure.
  if (outcome == "hang") return;
  if (outcome != "ready") return listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
  listener->OnInitialized(products);
  // Follows OnInitialized, so the listener knows the products before a purchase reaches it. An id
  // listed twice is delivered twice, once for each payment.
  for (const std::string& id : Split(Prefs().GetString(kUnconsumedKey), ',')) {
    if (!id.empty()) Later([this, id] { Deliver(id); });
  }
}

// An unknown id yields a product with only its id set. It is not available, which is what makes
// InitiatePurchase refuse it.
StoreProduct StoreStandIn::Find(const std::string& productId) const {
  const auto found = std::ranges::find(products, productId, &StoreProduct::id);
  return found == products.end() ? StoreProduct{.id = productId} : *found;
}

void StoreStandIn::InitiatePurchase(const std::string& productId) {
  const StoreProduct product = Find(productId);
  if (!product.availableToPurchase)
    return Later(
        [this, productId] { listener->OnPurchaseFailed(productId, PurchaseFailureReason::ProductUnavailable); });
  const auto answer = [this, productId](bool accepted) { Later([=, this] { Decide(productId, accepted); }); };
  device_ui::Sheet({.name = "PurchaseSheet",
                    .title = "Test purchase",
                    .message = fmt::format("{}\n{}\nYou will not be charged.", product.title, product.priceText),
                    .accept = "Buy"},
                   Bind(*this, answer));
}

void StoreStandIn::Decide(const std::string& productId, bool accepted) {
  const std::string outcome = accepted ? Settings().String("store.purchase") : "cancel";
  EventLog::Record(kService, "purchase", {{"product", productId}, {"outcome", outcome}});
  if (outcome != "accept") {
    using enum PurchaseFailureReason;
    // A choice to buy that the setting turns down is a declined payment; closing the sheet is a
    // cancellation.
    return listener->OnPurchaseFailed(productId, accepted ? PaymentDeclined : UserCancelled);
  }
  // Saved before the delivery, so that a game that quits in between still gets its purchase at the
  // next start.
  Prefs().SetString(kUnconsumedKey, Prefs().GetString(kUnconsumedKey) + productId + ',');
  Prefs().Save();
  Deliver(productId);
}

void StoreStandIn::Deliver(const std::string& productId) {
  // Opened before the listener is called and held until the return, so it spans both the grant and
  // the removal of the id.
  const Preferences::Batch consumedWithTheGrant(Prefs());
  const std::string transaction = fmt::format("test-{:016x}", CosmeticRandom().Next());
  const StorePurchase purchase{Find(productId), transaction, "receipt-" + transaction};
  // The id stays on the list, and the next start delivers it again under a new transaction id.
  if (listener->ProcessPurchase(purchase) == PurchaseProcessingResult::Pending) return;
  // By whole names, as one product's may end another's.
  std::vector<std::string> ids = Split(Prefs().GetString(kUnconsumedKey), ',');
  // Removes a single entry, the last: from "a,b,a," a delivery of "a" leaves "a,b,".
  // next(last).base() is the forward iterator to the entry that the reverse search found.
  if (const auto last = std::ranges::find(ids.rbegin(), ids.rend(), productId); last != ids.rend())
    ids.erase(std::next(last).base());
  std::string unconsumed;
  for (const std::string& id : ids) {
    if (!id.empty()) unconsumed += id + ',';
  }
  Prefs().SetString(kUnconsumedKey, unconsumed);
  Prefs().Save();
}

}  // namespace plosk
