/*
 * Lays out the settings card once, from the mute switches at the top down to the device ID and the
 * version line. The constructor keeps references to the nodes and labels that vary and connects
 * the buttons to handlers of the popup. Login and Logout are both built, as are Home and Quit, and
 * each pair shares one place, so code that shows one of a pair has to hide the other.
 */
#include "screens/menus/popup_setting.hpp"
#include "screens/widgets/button_link_to_cs_url.hpp"
#include "shell/theme/theme.hpp"

namespace plosk {
namespace {

using theme::Flavour;

// The wells and the buttons line up. "Log out" is long in some languages.
constexpr float kRowWidth = 484;

// Stacks two full faces on one body and gives the toggle one for each state. On means muted, so
// the green face belongs to off, and the grey one with the slash to on.
Toggle& MuteSwitch(Node& well, std::string name, std::string_view icon, float x) {
  constexpr Vec2 kSize{150, 100};
  Node& body = well.AddChild(std::move(name), {x, 0}).SetSize(kSize);
  auto& toggle = body.Add<Toggle>();
  toggle.shownWhenOff = AddImage(body, "ui/button_green", {.size = kSize}).node;
  AddImage(*toggle.shownWhenOff, icon, {.at = {0, 4}, .size = {62, 62}});
  Node& muted = *(toggle.shownWhenOn = AddImage(body, "ui/button_grey", {.size = kSize}).node);
  AddImage(muted, icon, {.at = {0, 4}, .size = {62, 62}});
  AddImage(muted, "ui/icon_slash", {.at = {0, 4}, .size = {84, 84}, .color = theme::kSweetColors[0]});
  return toggle;
}

}  // namespace

PopupSetting::PopupSetting() {
  // "Settings" is a long word in some languages: the ribbon takes the room beside the close button.
  Node& card = theme::Card(*this, {.title = "SETTINGS_TITLE", .size = {570, 700}, .at = {0, 10}, .ribbonWidth = 434});
  Node& well = theme::Well(card, {0, 204}, {kRowWidth, 140});
  ToggleSoundBGMButton = MuteSwitch(well, "Music", "ui/icon_music", -100);
  ToggleSoundEffectButton = MuteSwitch(well, "Effects", "ui/icon_sound", 100);
  ToggleSoundBGMButton->onChanged.Connect(*this, &PopupSetting::OnToggleSoundBGMButton);
  ToggleSoundEffectButton->onChanged.Connect(*this, &PopupSetting::OnToggleSoundEffectButton);

  // Rows are 84 high and their places lie 96 apart (72, -24, -120), which leaves gaps of 12. A new
  // row needs a place of its own, or it covers another.
  const auto row = [&](const char* name, const char* label, const char* icon, float y, Flavour flavour) -> Button& {
    return theme::CardButton(
        *this, card,
        {.name = name, .label = label, .icon = icon, .at = {0, y}, .size = {kRowWidth, 84}, .flavour = flavour});
  };
  buttonLogin = row("Login", "SETTINGS_LOGIN", "ui/icon_person", 72, Flavour::Blue)
                    .OnClick(*this, &PopupSetting::OnPressButtonFacebook)
                    .node;
  buttonLogout = row("Logout", "SETTINGS_LOGOUT", "ui/icon_person", 72, Flavour::Blue)
                     .OnClick(*this, &PopupSetting::OnPressButtonFacebook)
                     .node;
  row("Help", "SETTINGS_HELP", "ui/icon_help", -24, Flavour::Gold).node.Add<ButtonLinkToCSUrl>();
  buttonHome =
      row("Home", "QUIT_BUTTON", "ui/icon_home", -120, Flavour::Pink).OnClick(*this, &PopupSetting::OnPressTitle).node;
  buttonQuit = row("Quit", "QUIT_BUTTON", "ui/icon_home", -120, Flavour::Pink)
                   .OnClick(*this, &PopupSetting::OnPressGameQuit)
                   .node;
  BuildAbout(card);
}

void PopupSetting::BuildAbout(Node& card) {
  Node& well = theme::Well(card, {0, -222}, {kRowWidth, 76});
  deviceID = theme::Label(well, {.name = "DeviceID", .at = {-34, 0}, .box = {340, 40}, .look = theme::Plain(20)});
  // At a row width of 484 the button's middle falls at 202 and its edge at 230, 12 short of the
  // well's edge at 242.
  theme::RoundButton(well, {.name = "Copy",
                            .icon = "ui/icon_copy",
                            .at = {kRowWidth / 2 - 40, 0},
                            .diameter = 56,
                            .flavour = Flavour::Purple})
      .OnClick(*this, &PopupSetting::OnPressCopyToClipboard);
  DebugBuildVersion = theme::Label(
      card,
      {.name = "Version", .at = {0, -292}, .box = {420, 30}, .look = theme::Plain(20, theme::kCocoa.WithAlpha(.6f))});
}

}  // namespace plosk
