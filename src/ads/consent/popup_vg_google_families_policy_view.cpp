/*
 * Builds the age gate's window: a card with the age field, two links and the accept button.
 * Changes in the field go to OnInputAgeChanged and a press on the button to OnPressAccept, so this
 * part holds no state of its own beyond setting ButtonAccept.
 */
#include "ads/consent/popup_vg_google_families_policy.hpp"
#include "engine/input/input.hpp"
#include "engine/services/settings.hpp"
#include "engine/ui/text_field.hpp"
#include "platform/browser.hpp"
#include "platform/platform.hpp"
#include "shell/layers.hpp"
#include "shell/settings/global_setting.hpp"
#include "shell/texts/lang_data.hpp"
#include "shell/theme/theme.hpp"

namespace plosk {

namespace {

TextField& AgeField(Node& card) {
  Node& well = card.AddChild("Age", {0, 130}).SetSize({260, 110});
  theme::Well(well, {0, 0}, {260, 110});
  auto& field = well.Add<TextField>(theme::Label(well, {.box = {220, 90}, .look = theme::Plain(64)}));
  // Three digits reach 999, the same limit as kMaxAge, so the two belong together.
  field.maxBytes = 3;
  // A letter would leave an age that cannot be read, and the gate shut until it was erased.
  field.digitsOnly = true;
  return field;
}

void Link(Node& card, const std::string& name, const std::string& caption, float x, const std::string& setting) {
  theme::Button(card,
                {.name = name, .text = caption, .at = {x, -112}, .size = {236, 66}, .flavour = theme::Flavour::Blue})
      .OnClick(card, [setting] { Platform::Get<IBrowser>().OpenUrl(Settings().String(setting)); });
}

}  // namespace

void PopupVGGoogleFamiliesPolicy::BuildView() {
  TextTable texts;
  LoadTextTable("Table/LangAgeGate", ColumnOfLanguage(GlobalSetting::GetSystemLanguage()), texts);

  Node& canvas = theme::Canvas(node, "AgeGate", Depth::kAgeGate);
  canvas.Add<BackKeyCatcher>();
  theme::Veil(canvas).node.Add<PointerTarget>();
  Node& card = theme::Panel(canvas, {0, 0}, {560, 640});
  // The card starts at 80% and grows to full size in a quarter of a second, slightly overshooting
  // before it settles.
  card.SetScale(.8f).ScaleTo(Vec2(1), .25f).Ease(Ease::OutBack);

  theme::Label(
      card, {.name = "Title", .text = texts["TITLE"], .at = {0, 240}, .box = {480, 70}, .look = theme::Outlined(46)});
  TextField& field = AgeField(card);
  // Connected before the field takes focus, so no early input goes unheard.
  field.onChanged.Connect(*this, &PopupVGGoogleFamiliesPolicy::OnInputAgeChanged);
  field.Focus();
  theme::Label(card, {.text = texts["DESC"], .at = {0, -2}, .box = {480, 124}, .look = theme::Paragraph(26)});
  Link(card, "Privacy", texts["PP_LINK"], -124, "consent.privacyUrl");
  Link(card, "Terms", texts["TS_LINK"], 124, "consent.termsUrl");
  // OnServiceAnswer disables this button as soon as the window is built, and OnInputAgeChanged
  // enables it once the age is above 0; both need the reference set here.
  ButtonAccept = theme::Button(card, {.name = "Accept", .text = texts["PP_BUTTON_NAME"], .at = {0, -226}})
                     .OnClick(*this, &PopupVGGoogleFamiliesPolicy::OnPressAccept);
}

}  // namespace plosk
