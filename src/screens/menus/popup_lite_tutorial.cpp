/*
 * Shows one lesson as a small board with a title and a text. The constructor leaves all three
 * empty or unset, so SetData must follow to choose the lesson.
 */
#include "screens/menus/popup_lite_tutorial.hpp"

#include "screens/menus/tutorial_lesson.hpp"
#include "shell/texts/localizing_string_manager.hpp"
#include "shell/theme/theme.hpp"

namespace plosk {

PopupLiteTutorial::PopupLiteTutorial() {
  Node& card = theme::Card(*this, {.title = "COMMON_NOTICE", .size = {560, 660}});
  TextTutorialTitle = card.Find("Title")->Get<Text>();
  stage = card.AddChild("Lesson", {0, 114}).SetScale(1.25f);
  TextTutorialDesc =
      theme::Label(card, {.name = "Description", .at = {0, -106}, .box = {470, 130}, .look = theme::Paragraph()});
  theme::CardButton(*this, card, {.name = "OK", .label = "COMMON_OK", .at = {0, -238}});
}

void PopupLiteTutorial::SetData(int tutorialIndex) {
  // The former lesson is cleared first, so SetData can be called again on the same popup.
  stage->DestroyChildren();
  stage->AddChild("Board").Add<TutorialLesson>(tutorialIndex);
  // The lessons count from 0 but their texts from 1: index 0 takes TUTORIAL_TITLE_1 and
  // TUTORIAL_DESC_1.
  TextTutorialTitle->Set(Localized(fmt::format("TUTORIAL_TITLE_{}", tutorialIndex + 1)));
  TextTutorialDesc->Set(Localized(fmt::format("TUTORIAL_DESC_{}", tutorialIndex + 1)));
}

}  // namespace plosk
