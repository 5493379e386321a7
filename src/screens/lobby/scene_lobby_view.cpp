/*
 * Lays out the lobby's nodes and fills the references that SceneLobby works with. BuildLobbyScene
 * adds the component first, then the backdrop and the canvas, and on the canvas the scrolling
 * list, the logo, the two icon columns and the option button. The list starts without rows:
 * SceneLobby adds them later, and the callbacks set here build a row when it comes near the view.
 * ListRails follows the scroll offset and fades the rails at the two ends.
 */
#include "screens/lobby/scene_lobby.hpp"
#include "screens/lobby/ui_episode_item_list.hpp"
#include "screens/menus/ui_option_button.hpp"
#include "screens/widgets/play_scroll_sound.hpp"
#include "shell/layers.hpp"
#include "shell/theme/theme.hpp"

namespace plosk {
namespace {

constexpr float kListTop = 240;
// Leaves room for the banner.
constexpr float kListBottom = 164;

// A sugar rail along each end of the list that has more beyond it, so that the cut does not show.
class ListRails : public Component {
 public:
  explicit ListRails(ScrollView& list) : list(list), top(AddRail(Anchor::kTop)), bottom(AddRail(Anchor::kBottom)) {}

  void OnLateUpdate() override {
    // The rail is absent at the very top, half visible at an offset of 5 and full from 10 on. The
    // bottom rail does the same with the distance left to the end, so a list that has nowhere to
    // scroll shows neither.
    top.SetOpacity(Clamp01(list.Offset() / kFadeDistance));
    bottom.SetOpacity(Clamp01((list.MaxOffset() - list.Offset()) / kFadeDistance));
  }

 private:
  static constexpr float kFadeDistance = 10;

  Node& AddRail(Vec2 anchor) { return AddImage(node, "lobby/rail").node.SetAnchor(anchor); }

  ScrollView& list;
  Node& top;
  Node& bottom;
};

void Drift(Node& node, Vec2 by, float seconds) {
  // The goal is counted from where the node stands now, so place the node before calling this.
  node.LocalMoveTo(node.LocalPosition() + by, seconds).Ease(Ease::InOutSine).Loops(kForever, LoopType::Yoyo);
}

void BuildScenery(Node& scene) {
  Node& canvas = theme::Canvas(scene, "Backdrop", Depth::kBackdrop);
  theme::Backdrop(canvas, "backdrops/lobby");
  theme::Twinkles(canvas, {0, 380}, {640, 500});
}

void BuildLogo(Node& canvas) {
  Node& logo = AddImage(canvas, "lobby/logo", {.name = "Logo", .at = {8, -170}, .size = {396, 144}})
                   .node.SetAnchor(Anchor::kTop);
  Drift(logo, {0, 7}, 2.2f);
  theme::Twinkles(logo, {0, 0}, {340, 110});
}

ScrollView& BuildList(Node& canvas) {
  Node& frame =
      canvas.AddChild("Episodes", {0, (kListBottom - kListTop) / 2}).SetAnchors(Anchor::kBottom, Anchor::kTop);
  // The frame is stretched between the canvas's bottom and top, so its height is what it adds to
  // the canvas's: -404. On a canvas 1280 high it is 876 high and, centred 38 lower, leaves 240
  // free above and 164 below.
  frame.SetSize({UIEpisodeItemList::kWidth, -kListTop - kListBottom});
  auto& list = frame.AddChild("List").Stretch().Add<ScrollView>();
  // The rails belong to the frame and not to the list's content, so they stay put while the rows
  // scroll.
  frame.Add<ListRails>(list);
  // The content grows with its rows, so unfolding an episode also lengthens the way the list can
  // scroll.
  list.content.Add<Layout>(LayoutOptions{
      .flow = LayoutOptions::Flow::Column, .spacing = {0, 8}, .align = Anchor::kTop, .fitToChildren = true});
  list.node.Add<PlayScrollSound>();
  return list;
}

// A row is built as it first comes near the view, and one that is folding stays in the tree until it has done.
LongList& AddEpisodeRows(ScrollView& list) {
  auto& rows = list.node.Add<LongList>(list);
  rows.onNear = [](Node& row) {
    // The promotion row is in the same list but has no episode component, hence the check. Show
    // does nothing on a row that is already built, so a row may come near again and again.
    if (auto* episode = row.Get<UIEpisodeItemList>()) episode->Show();
  };
  rows.mayLeave = [](const Node& row) {
    const auto* episode = row.Get<UIEpisodeItemList>();
    return !episode || !episode->IsFolding();
  };
  return rows;
}

Node& IconColumn(Node& canvas, std::string name, float x) {
  // Anchored and pivoted at the top, the column hangs from the line where the list begins, and its
  // icons fill it downwards.
  Node& column = canvas.AddChild(std::move(name), {x, -kListTop}).SetAnchor(Anchor::kTop).SetPivot(Anchor::kTop);
  column.SetSize({96, 600}).Add<Layout>(
      LayoutOptions{.flow = LayoutOptions::Flow::Column, .spacing = {0, 18}, .align = Anchor::kTop});
  return column;
}

void BuildOfferIcons(SceneLobby& lobby) {
  Node& spin = lobby.offerIcons->AddChild("DailySpin").SetSize({92, 100});
  spin.Add<Button>().OnClick(lobby, &SceneLobby::OnPressDailySpin);
  AddImage(spin, "lobby/wheel").node.RotateTo(-360, 9).Ease(Ease::Linear).Loops(kForever);
  AddImage(spin, "lobby/wheel_pointer", {.at = {0, 40}});

  Node& promotion = theme::Panel(*lobby.offerIcons, {0, 0}, {88, 94});
  promotion.name = "CrossPromotion";
  promotion.Add<Button>().OnClick(lobby, &SceneLobby::OnPressVororuvPromotion);
  // RefreshCrossPromotionIcon sets the sprite and switches the image's parent on or off, so the
  // image must remain a direct child of this panel.
  lobby.ImageVororuvCrossPromotionButtonIcon = AddImage(promotion, "", {.at = {0, 3}, .size = {68, 68}});
}

}  // namespace

void BuildLobbyScene(Node& scene) {
  auto& lobby = scene.Add<SceneLobby>();
  BuildScenery(scene);
  Node& canvas = theme::Canvas(scene, "LobbyUI", Depth::kSceneUi);
  lobby.LevelBallScrollRect = BuildList(canvas);
  lobby.episodeRows = AddEpisodeRows(*lobby.LevelBallScrollRect);
  BuildLogo(canvas);
  lobby.offerIcons = IconColumn(canvas, "Offers", -268);
  lobby.iconTargetRect = IconColumn(canvas, "Events", 268);
  // Needs offerIcons, which is set just above. SceneLobby::OnStart uses that column too, for the
  // starter pack's icon.
  BuildOfferIcons(lobby);
  theme::RoundButton(canvas,
                     {.name = "Option", .icon = "ui/icon_gear", .at = {-52, -54}, .flavour = theme::Flavour::Purple})
      .node.SetAnchor(Anchor::kTopRight)
      .Add<UIOptionButton>(OptionMenuType::Lobby);
}

}  // namespace plosk
