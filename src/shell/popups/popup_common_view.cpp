/*
 * Builds the views of the common popups and registers them by name. BuildMessage makes the card
 * with title and message that notices and questions share; BuildNotice adds one button,
 * BuildQuestion two. Each builder also stores the labels it makes in the popup's fields, which is
 * what lets SetText replace them later. The connection-lost popup has fixed texts and so uses the
 * plain Popup.
 */
#include "shell/popups/popup_common.hpp"
#include "shell/theme/theme.hpp"

namespace plosk {
namespace {

// The message well ends at -54, and the 92 high question buttons reach up to -82, which leaves 28
// between them.
constexpr float kButtonRow = -128;

Node& BuildMessage(PopupCommon& popup, bool closable) {
  Node& card = theme::Card(popup, {.title = "COMMON_NOTICE", .size = {540, 430}, .closable = closable});
  popup.TextTitle = card.Find("Title")->Get<Text>();
  Node& well = theme::Well(card, {0, 46}, {456, 200});
  popup.TextMessage = theme::Label(well, {.name = "Message", .box = {416, 176}, .look = theme::Paragraph()});
  return card;
}

Text* LabelOf(Button& button) { return button.node.GetInChildren<Text>(); }

void BuildNotice(Node& root, bool closable) {
  auto& popup = root.Add<PopupCommon>();
  Node& card = BuildMessage(popup, closable);
  popup.TextButton =
      LabelOf(theme::CardButton(popup, card, {.name = "OK", .label = "COMMON_OK", .at = {0, kButtonRow}}));
}

// Returns the labels of yes and no.
std::pair<Text*, Text*> BuildQuestion(PopupCommon& popup) {
  // Centred at 118 to either side, buttons 216 wide leave a gap of 20 and end at 226, inside the
  // card's half width of 270.
  constexpr Vec2 kSize{216, 92};
  Node& card = BuildMessage(popup, true);
  auto& no = theme::CardButton(popup, card,
                               {.name = "Negative",
                                .label = "COMMON_NO",
                                .at = {-118, kButtonRow},
                                .size = kSize,
                                .flavour = theme::Flavour::Blue});
  auto& yes =
      theme::CardButton(popup, card, {.name = "OK", .label = "COMMON_YES", .at = {118, kButtonRow}, .size = kSize});
  // The three-text SetText thus relabels yes; the label of no can be reached only through the
  // returned pair.
  popup.TextButton = LabelOf(yes);
  return {LabelOf(yes), LabelOf(no)};
}

void BuildConnectionLost(Node& root) {
  auto& popup = root.Add<Popup>();
  // "No connection" is long in some languages: the widest card, and a ribbon out to its close button.
  constexpr Vec2 kSize{600, 540};
  Node& card = theme::Card(
      popup, {.title = "CONNECTION_LOST_TITLE", .size = kSize, .ribbonWidth = theme::WidestRibbon(kSize.x)});
  // As a list part the picture pops in during the last stage of the opening.
  popup.ListTweenObjects.emplace_back(AddImage(card, "ui/no_signal", {.at = {0, 120}}).node);
  theme::Label(card, {.key = "CONNECTION_LOST_MESSAGE", .at = {0, -40}, .box = {440, 130}, .look = theme::Paragraph()});
  theme::CardButton(popup, card, {.name = "OK", .label = "COMMON_OK", .at = {0, -180}});
}

}  // namespace

void AddCommonPopupTemplates(Templates& templates) {
  templates.Add("PopupCommonInfo", [](Node& root) { BuildNotice(root, true); });
  templates.Add("PopupCommonAlarm", [](Node& root) { BuildNotice(root, false); });
  templates.Add("PopupCommonYesNo", [](Node& root) { BuildQuestion(root.Add<PopupCommon>()); });
  templates.Add("PopupCommonCustom", [](Node& root) {
    // The four-text SetText does nothing in PopupCommon, so this popup has to be the derived type.
    auto& popup = root.Add<PopupCommonCustom>();
    // The order must match the pair BuildQuestion returns, yes before no, or the two texts would
    // be swapped.
    std::tie(popup.TextButtonYes, popup.TextButtonNo) = BuildQuestion(popup);
  });
  templates.Add("PopupConnectionLost", BuildConnectionLost);
}

}  // namespace plosk
