/*
 * Ties popup names to the code that builds them, and links the economy to the rest of the game.
 * AddEconomyTemplates makes the three registrations, hands LevelBooster the item store's
 * functions, and then adds the builders. A builder gets a root node and puts its popup on it. Slot
 * machines, their sales and the season spins are added from tables, so a new row there gets its
 * template without a new line here.
 */
#include "economy/economy_templates.hpp"

#include "economy/booster_shop/popup_in_game_item_store.hpp"
#include "economy/economy_parts.hpp"
#include "economy/economy_widgets.hpp"
#include "economy/events/level_events.hpp"
#include "economy/events/party_time.hpp"
#include "economy/offers/pack_view.hpp"
#include "economy/rewards/popup_reward_items.hpp"
#include "economy/roulette/popup_season_spin_event.hpp"
#include "economy/shop/coin_shop_routing.hpp"
#include "economy/shop/popup_shop_coin.hpp"
#include "economy/slots/popup_slot_game.hpp"
#include "pieces/boosters/level_booster.hpp"
#include "shell/theme/theme.hpp"

namespace plosk {
namespace {

void BuildPurchaseFailed(Node& root) {
  auto& popup = root.Add<Popup>();
  Node& card = theme::Card(popup, {.title = "COMMON_NOTICE", .size = {540, 430}});
  theme::Label(theme::Well(card, {0, 46}, {456, 200}),
               {.key = "PURCHASE_FAILED", .box = {416, 176}, .look = theme::Paragraph()});
  theme::CardButton(popup, card, {.name = "OK", .label = "COMMON_OK", .at = {0, -128}});
}

// The popup is added first because its order decides the look. Halloween's large package shows 67
// percent off and its other one 40; with any other key the figures are 90 and 80, with the clover.
// These are constants, so a change of price in the store does not move them.
void BuildSlotSale(Node& root, eEventKey key) {
  using enum StoreProductType;
  auto& popup = root.Add<PopupSlotSale>(key);
  const bool halloween = key == eEventKey::HALLOWEEN;
  const bool large = popup.order.product == Halloween_package_1 || popup.order.product == SaintPatrick_package_1;
  BuildPackView(popup, {.titleText = widgets::ShownName(popup.order.goods.name),
                        .picture = halloween ? "shop/emblem_halloween" : "shop/emblem_clover",
                        .stage = Color::Rgb(halloween ? 0x43247e : 0x157a6a),
                        .percentOff = halloween ? (large ? 67 : 40) : (large ? 90 : 80),
                        .worth = large ? CoinPackage_4 : Coin1});
}

}  // namespace

void AddEconomyTemplates(Templates& templates) {
  RegisterCoinShopRouting();
  RegisterEconomyParts();
  RegisterLevelEvents();
  // Must be set before a booster asks for a price or opens the shop through these hooks.
  LevelBooster::priceOfOne = PopupInGameItemStore::Get1BoosterPrice;
  LevelBooster::openShop = PopupInGameItemStore::OpenFor;
  templates.Add("PopupInAppPurchaseFailed", BuildPurchaseFailed);
  templates.Add("PopupShopCoin", [](Node& root) { root.Add<PopupShopCoin>(CoinShopType::Regular); });
  templates.Add("PopupCoinDoubleShop", [](Node& root) { root.Add<PopupShopCoin>(CoinShopType::DoubleCoin); });
  templates.Add("PopupPartyTimeAlert", [](Node& root) { root.Add<PopupEventPartyTimeAlert>(); });
  templates.Add("PopupRewardItems", [](Node& root) { root.Add<PopupRewardItems>(); });
  templates.Add("PopupInGameItemStore", [](Node& root) { root.Add<PopupInGameItemStore>(); });
  AddOfferTemplates(templates);
  // The builders keep a reference to the table's element, not to a copy. It stays valid after the
  // loop because kSlotEvents has static storage; a loop over copies would leave them dangling.
  for (const SlotEvent& event : kSlotEvents) {
    templates.Add(std::string(NameOf(event.machine)), [&event](Node& root) { root.Add<PopupSlotGame>(event); });
    templates.Add(std::string(NameOf(event.NameSpecialPopup)),
                  [&event](Node& root) { BuildSlotSale(root, event.key); });
  }
  // Again held by reference, so the elements of kSpinSeasons must outlive the templates.
  for (const SeasonSpinEventData& season : kSpinSeasons)
    templates.Add(std::string(NameOf(season.popup)), [&season](Node& root) { root.Add<PopupSeasonSpinEvent>(season); });
}

}  // namespace plosk
