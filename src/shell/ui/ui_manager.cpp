/*
 * Builds the wait veil and the coin bar under the manager's own node, then checks the back key and
 * the + button's state each frame. IsModalLoading both guards the veil's fades and blocks the back
 * key. The bar has a camera of its own, so it is shown, hidden and layered through that camera.
 */
#include "shell/ui/ui_manager.hpp"

#include "engine/drawing/atlas.hpp"
#include "engine/drawing/camera.hpp"
#include "engine/drawing/screen.hpp"
#include "engine/input/input.hpp"
#include "engine/services/http.hpp"
#include "engine/services/settings.hpp"
#include "playerdata/records/table_records.hpp"
#include "shell/layers.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/scenes/scene_control_manager.hpp"
#include "shell/settings/global_setting.hpp"
#include "shell/theme/theme.hpp"
#include "shell/ui/fade_panel.hpp"

namespace plosk {
namespace {

constexpr float kWaitFadeTime = .4f;

constexpr std::pair<ServerItemIndex, const char*> kRewardIcons[] = {
    {ServerItemIndex::Coin, "items/coin"},
    {ServerItemIndex::BoosterHammer, "items/hammer"},
    {ServerItemIndex::BoosterCandyPack, "items/candy_pack"},
    {ServerItemIndex::BoosterShuffle, "items/shuffle"},
    {ServerItemIndex::BoosterHBomb, "items/hbomb"},
    {ServerItemIndex::BoosterVBomb, "items/vbomb"},
    {ServerItemIndex::PreBoosterPlusMove, "items/moves_3"},
    {ServerItemIndex::PreBoosterHBomb, "items/pre_hbomb"},
    {ServerItemIndex::PreBoosterSimpleBomb, "items/pre_bomb"},
};

// The veil starts out hidden, because FadePanel's constructor deactivates its node.
FadePanel& BuildWaitPanel(Node& parent) {
  Node& veil = theme::Veil(theme::Canvas(parent, "UIModalLoading", Depth::kWait), theme::kNight.WithAlpha(.55f)).node;
  veil.Add<PointerTarget>();
  AddImage(veil, "ui/spinner").node.RotateTo(-360, 1).Ease(Ease::Linear).Loops(kForever);
  return veil.Add<FadePanel>(kWaitFadeTime, kWaitFadeTime);
}

}  // namespace

UIManager::UIManager() : modalLoading(BuildWaitPanel(node)), coinBar(CoinBar::Build(node)) {
  coinBar.addButton.OnClick(*this, [this] { OnPopupShopCoin(coinBar.addButton); });
}

void UIManager::OnUpdate() {
  CheckBackKey();
  // This also runs on every idle frame, so OffPopupShopCoin has to bear being repeated.
  if (!isWaitingForStore && !openedByAddButton) OffPopupShopCoin();
}

void UIManager::ShowLoading() {
  // Only the first call fades in; a repeat would drop the opacity back to zero.
  if (!std::exchange(IsModalLoading, true)) modalLoading.FadeIn();
}

void UIManager::HideLoading() {
  // The flag falls before the fade is over, so the back key works again while the veil is still
  // fading.
  if (std::exchange(IsModalLoading, false)) modalLoading.FadeOut();
}

void UIManager::SetCoinCurrencyMenuLayer(bool isPopupOverLayer, float ceiling) {
  if (SceneControlManager::Instance().OldSceneType == SceneType::MapTool) return;
  coinBar.camera.node.SetActive(true);
  coinBar.camera.depth = isPopupOverLayer ? Depth::kCoinBarOverPopups : Depth::kCoinBar;
  coinBar.HangBelow(ceiling);
}

void UIManager::FitBelowCoinBar(Node& card) const {
  constexpr float kRibbonReach = 44;
  const float top = LevelPanelBottom() - kCoinBarGap - CoinBar::kSize.y - kCoinBarGap;
  // Outside a level the panel's bottom is infinite, and the card keeps its place and size.
  if (!std::isfinite(top)) return;
  const float bottom = -Screen().VisibleSize().y / 2 + kCoinBarGap;
  const float reachUp = card.Size().y / 2 + kRibbonReach, reachDown = card.Size().y / 2;
  // With top at 200, bottom at -394 and a card 600 high, 594 units must hold 644, so the scale is
  // about .92. The card's middle then goes no higher than about -117, which puts its lower edge
  // right at -394.
  const float scale = std::min(1.f, (top - bottom) / (reachUp + reachDown));
  card.SetScale(scale).SetLocalY(std::min(card.LocalPosition().y, top - reachUp * scale));
}

void UIManager::HideCoinCurrentMenuLayer() { coinBar.camera.node.SetActive(false); }

// Clears the free-coin tag whichever way the alarm goes, so set that tag after this call.
void UIManager::ShowDoubleShopCoinAlarm(bool show) {
  coinBar.doubleCoinTag.SetActive(show);
  HideDailyFreeCoinTag();
}

void UIManager::HideDailyFreeCoinTag() { coinBar.freeCoinTag.SetActive(false); }

void UIManager::DisableEventSystem() { inputOff = Input().Lock(); }

Sprite UIManager::GetServerRewardItemTypeSprite(ServerItemIndex itemIndex) const {
  for (const auto& [item, icon] : kRewardIcons) {
    if (item == itemIndex) return Art().Get(icon);
  }
  return {};
}

std::string UIManager::StoreURL() {
  return WithQuery(Settings().String("store.pageUrl"), {{"id", PloskGameSettings::BundleName}});
}

void UIManager::CheckBackKey() {
  if (!Input().WasKeyReleased(Key::Escape) || IsModalLoading || Input().IsLocked()) return;
  PopupManager& popups = PopupManager::Instance();
  // An open popup takes the key even when it ignores it, so nothing behind it reacts.
  if (Popup* top = popups.CurrentPopup()) {
    if (!top->DisableBackKey) top->OnEventClose();
    return;
  }
  const SceneType scene = SceneControlManager::Instance().CurrentSceneType;
  if (scene == SceneType::Lobby) popups.Open(PopupType::PopupAppQuitCrossPromotion, {.enableBackCloseButton = true});
  if (scene == SceneType::Game && levelBackKey) levelBackKey();
}

}  // namespace plosk
