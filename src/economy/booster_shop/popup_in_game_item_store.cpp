/*
 * Makes an empty card in the constructor and fills it for one booster in SetPopup, with a row for
 * each bundle. OpenFor joins the two steps and looks for the shelf before it opens anything, so a
 * booster that is not for sale never brings up an empty card. The coin bar that SetPopup brings
 * forward is dealt with again in OnEventClose.
 */
#include "economy/booster_shop/popup_in_game_item_store.hpp"

#include "economy/booster_shop/booster_shelves.hpp"
#include "economy/booster_shop/items_in_game_store.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/texts/localizing_string_manager.hpp"
#include "shell/theme/theme.hpp"
#include "shell/ui/ui_manager.hpp"

namespace plosk {

PopupInGameItemStore::PopupInGameItemStore() {
  Node& card = theme::Card(*this, {.title = "COMMON_NOTICE", .size = {570, 680}, .at = {0, -20}});
  TextTitle = card.Find("Title")->Get<Text>();
  TextDesc =
      theme::Label(card, {.name = "Description", .at = {0, 240}, .box = {490, 80}, .look = theme::Paragraph(28)});
  listItems = card.AddChild("Bundles", {0, 134});
  UIManager::Instance().FitBelowCoinBar(card);
}

void PopupInGameItemStore::OpenFor(BoosterType boosterType) {
  if (!FindBoosterShelf(boosterType)) return;
  PopupManager::Instance()
      .Open<PopupInGameItemStore>(PopupType::PopupInGameItemStore, {.enableBackCloseButton = true})
      ->SetPopup(boosterType, false);
}

int PopupInGameItemStore::Get1BoosterPrice(BoosterType boosterType) {
  const BoosterShelf* shelf = FindBoosterShelf(boosterType);
  // Takes the first bundle for the single one, 12 coins for the hammer, so each shelf has to keep
  // its bundle of one in front.
  return shelf ? shelf->bundles.front().normal_price : 0;
}

void PopupInGameItemStore::SetPopup(BoosterType boosterType, bool isTutorial) {
  constexpr float kRowPitch = 122;
  if (!isTutorial) UIManager::Instance().SetCoinBarOverPopupsBelowPanel();
  const BoosterShelf* shelf = FindBoosterShelf(boosterType);
  if (!shelf) return;
  TextTitle->Set(Localized(shelf->titleKey));
  TextDesc->Set(Localized(shelf->descKey));
  listItems->DestroyChildren();
  for (int index = 0; index < std::ssize(shelf->bundles); ++index) {
    // Rows go downwards at 0, -122, -244 and -366; each is 112 high, which leaves a gap of 10.
    Node& row = listItems->AddChild(fmt::format("Bundle{}", index + 1), {0, -kRowPitch * float(index)});
    row.Add<ItemsInGameStore>(*shelf, index);
    ListTweenObjects.emplace_back(row);
  }
}

void PopupInGameItemStore::OnEventClose() {
  Popup::OnEventClose();
  UIManager::Instance().HideCoinCurrentMenuLayer();
}

}  // namespace plosk
