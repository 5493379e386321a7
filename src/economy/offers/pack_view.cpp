/*
 * Builds the card that packs are sold from and registers a template for each pack popup and for
 * the starter icon. Each builder first adds its popup, whose constructor sets the order, and then
 * BuildPackView reads goods and price from that order. Extras such as the countdown or the struck
 * price are laid on the card that comes back.
 */
#include "economy/offers/pack_view.hpp"

#include "ads/ad_network_manager.hpp"
#include "economy/economy_widgets.hpp"
#include "economy/offers/offer_popups.hpp"

namespace plosk {
namespace {

constexpr float kCardWidth = 620;

void AddStruckPrice(Node& card, StoreProductType product) {
  Node& old = theme::Label(card, {.name = "OldPrice",
                                  .text = PriceText(product),
                                  .at = {-166, -246},
                                  .box = {150, 44},
                                  .look = theme::Plain(32)})
                  .node;
  // The bar is a child of the price, so the two move and vanish together; the slight turn makes it
  // read as a pen stroke.
  AddImage(old, "ui/white", {.size = {140, 5}, .color = theme::kBerry}).node.SetRotation(8);
}

void BuildStarterPack(Node& root) {
  auto& popup = root.Add<PopupStarterPack>();
  Node& card = BuildPackView(popup, {.title = "STARTER_PACK_TITLE",
                                     .picture = "shop/gift_starter",
                                     .stage = Color::Rgb(0x2f9df0),
                                     .worth = StoreProductType::Coin1});
  // OnUpdate writes to this text in every frame, so it has to be set before the popup runs.
  popup.textRemainTime = widgets::Countdown(card, {0, -4});
}

void BuildSpecialOffer(Node& root, int offerId) {
  // One rate for each offer in order, so offerId must be from 1 to 3: offer 1 shows 80 percent
  // off, offers 2 and 3 show 90.
  constexpr std::array kSaleRate{80, 90, 90};
  auto& popup = root.Add<PopupSpecialOffer>(offerId);
  Node& card = BuildPackView(
      popup, {.picture = offerId == 3 ? "items/coins_6" : "shop/gift_special", .percentOff = kSaleRate[offerId - 1]});
  auto& close = card.Find("Close")->Require<Button>();
  // The card has already wired this button to close the popup. Without the clearing, a press would
  // close it as well as ask the question.
  close.onClick.Clear();
  close.OnClick(popup, &PopupSpecialOffer::OnPressYesOrNo);
  // The badge comes only with the first offer, and is left out for a player who already has no
  // ads.
  if (offerId == 1 && !AdNetworkManager::Instance().NoAds)
    AddImage(card, "shop/no_ads", {.name = "NoAds", .at = {-176, 70}, .size = {104, 0}});
}

}  // namespace

// The popup's order must be filled in before this call, as the goods row and the button's price
// are read from it once and not refreshed.
Node& BuildPackView(SalePopup& popup, const PackLook& look) {
  // "Special offer", the starter pack's and the slot sales' pack names are long in many languages: the card is as wide
  // as the widest, and the ribbon takes all the room beside the close button.
  Node& card = theme::Card(popup, {.title = look.titleText.empty() ? look.title : "",
                                   .titleText = look.titleText,
                                   .size = {kCardWidth, 660},
                                   .at = {0, -10},
                                   .ribbonWidth = theme::WidestRibbon(kCardWidth)});
  Node& stage =
      AddImage(card, "ui/round", {.name = "Stage", .at = {0, 128}, .size = {488, 264}, .color = look.stage}).node;
  // The rays are wider than the stage is high, so they are cut off at its edge instead of spilling
  // over the card.
  stage.clipsChildren = true;
  theme::Rays(stage, {0, 0}, 480);
  theme::Twinkles(stage, {0, 0}, {420, 220});
  widgets::Sway(AddImage(stage, look.picture, {.name = "Picture", .at = {0, 6}, .size = {220, 0}}).node, 4);
  if (look.percentOff > 0)
    popup.ListTweenObjects.emplace_back(
        widgets::Rosette(card, {186, 190}, 140, widgets::PercentOff(look.percentOff)).node.Parent());

  // This is a copy, so putting the coins in front changes only what is drawn. Inserting them into
  // the order itself would add them to the goods.
  std::vector<RewardItemData> goods = popup.order.goods.listRewardItemDatas;
  goods.insert(goods.begin(), {ServerItemIndex::Coin, popup.order.goods.coinValue});
  widgets::ItemRow(theme::Well(card, {0, -106}, {488, 148}), goods, {0, 10}, 464, 104);

  // With a struck price on the left the button moves right to x 84; without one it stands in the
  // middle.
  if (look.worth) AddStruckPrice(card, *look.worth);
  auto& buy = theme::CardButton(popup, card,
                                {.name = "BuyPack",
                                 .text = PriceText(popup.order.product),
                                 .at = {look.worth ? 84 : 0, -246},
                                 .size = {300, 96}});
  buy.OnClick(popup, &SalePopup::OnPressButtonBuy);
  return card;
}

void AddOfferTemplates(Templates& templates) {
  templates.Add("PopupStarterPack", BuildStarterPack);
  templates.Add("IconStarterPack", [](Node& root) { root.Add<UIIconStarterPack>(); });
  // The id is captured by value, because the builder runs after the loop variable is gone.
  for (const int id : {1, 2, 3})
    templates.Add(fmt::format("PopupSpecialOffer_{}", id), [id](Node& root) { BuildSpecialOffer(root, id); });

  // The outer lambda may hold references, since it is used only within this function. The builder
  // it registers outlives the call and copies its captures. These packs set neither a percentage
  // nor a worth, so they get no rosette and no struck price.
  const auto addPack = [&](std::string name, BoosterPackType type, std::string picture, uint32_t stage) {
    templates.Add(std::move(name), [=](Node& root) {
      BuildPackView(root.Add<PopupBoosterPack>(type), {.picture = picture, .stage = Color::Rgb(stage)});
    });
  };
  using enum BoosterPackType;
  addPack("PopupBoosterPackCandyPack", CandyPack, "items/candy_pack", 0x7a3fd0);
  addPack("PopupBoosterPackHammer", Hammer, "items/hammer", 0x2f9df0);
  addPack("PopupBoosterPackHBomb", HBomb, "items/hbomb", 0x1fb59c);
  addPack("PopupBoosterPackVBomb", VBomb, "items/vbomb", 0x5560e0);
  addPack("PopupBoosterChristmasPack1", ChristmasPack_1, "shop/gift_christmas", 0x1c8a55);
  addPack("PopupBoosterChristmasPack2", ChristmasPack_2, "shop/emblem_christmas", 0xc92a45);
  addPack("PopupBoosterValentinePack1", ValentinePack_1, "shop/gift_valentine", 0xa8308c);
  addPack("PopupBoosterValentinePack2", ValentinePack_2, "shop/emblem_valentine", 0x8a3fd0);
}

}  // namespace plosk
