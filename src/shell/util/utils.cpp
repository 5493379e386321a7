/*
 * Holds stateless helpers for number and time texts, content files, image switching and motion.
 */
#include "shell/util/utils.hpp"

#include "engine/drawing/image.hpp"
#include "engine/engine.hpp"

namespace plosk::Utils {
namespace {

std::string_view GroupSeparator() {
  const std::string_view tag = Engine::Current().Language();
  // Cuts "pt-BR" or "pt_BR" to "pt"; a tag without a region stays whole.
  const std::string_view language = tag.substr(0, tag.find_first_of("-_"));
  for (const char* dotted : {"de", "es", "id", "it", "nl", "pt", "tr", "vi"}) {
    if (language == dotted) return ".";
  }
  for (const char* spaced : {"fi", "fr", "pl", "ru", "sv", "uk"}) {
    if (language == spaced) return "\u00a0";
  }
  return ",";
}

}  // namespace

std::string GetCurrencyNumberString(int number) {
  std::string text = std::to_string(number);
  const int firstDigit = number < 0 ? 1 : 0;
  // Working from the right keeps the positions still to come valid. For -1234567 the separators go
  // in at 5 and then 2, giving -1,234,567; firstDigit keeps -123 from becoming -,123.
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, GroupSeparator());
  return text;
}

std::string GetTimeFormat(int seconds) {
  // The units are running totals, hence the remainders below: 90061 seconds are 1501 minutes, 25
  // hours and 1 day, shown as 1d:01:01:01.
  const int minutes = seconds / 60, hours = minutes / 60, days = hours / 24;
  if (hours < 1) return fmt::format("{:02}:{:02}", minutes, seconds % 60);
  const std::string clock = fmt::format("{:02}:{:02}:{:02}", hours % 24, minutes % 60, seconds % 60);
  return days < 1 ? clock : fmt::format("{}d:{}", days, clock);
}

std::string GetResourcesStringFile(std::string_view fileName) {
  return ReadFile(ContentFolder() / fileName).value_or("");
}

int ConvertToTimestamp(DateTime value) { return static_cast<int>(static_cast<int64_t>(value.UnixSeconds())); }

DateTime UnixTimeStampToDateTime(double seconds) { return DateTime::FromUnixSeconds(seconds); }

void EnableAllSpriteRenderer(Node& root) {
  for (Image* image : root.GetAllInChildren<Image>()) image->SetEnabled(true);
}

void DisableAllSpriteRenderer(Node& root) {
  for (Image* image : root.GetAllInChildren<Image>()) {
    if (image->node.IsActiveInHierarchy()) image->SetEnabled(false);
  }
}

Vec2 Bezier(float t, Vec2 startPos, Vec2 pointPos, Vec2 targetPos) {
  t = Clamp01(t);
  // Mixing the two mixes gives the curve: at t = .5, a quarter of each end and half of the middle
  // point.
  return Mix(Mix(startPos, pointPos, t), Mix(pointPos, targetPos, t), t);
}

Routine WaitFor(std::function<bool()> predicate, float delay) { co_await HeldFor(std::move(predicate), delay); }

Routine LookAtTarget(Ref<Node> objThrowItem, float throwFlyingTime) {
  for (float elapsed = 0; objThrowItem && elapsed < throwFlyingTime; elapsed += Time().delta) {
    const Vec2 before = objThrowItem->Position();
    co_await NextFrame();
    // The object may have gone during the frame, and one that has not moved has no direction, so
    // it keeps its rotation. The 90 is taken off because an unrotated object points up: flying
    // straight up gives 0.
    if (objThrowItem && objThrowItem->Position() != before) {
      objThrowItem->SetWorldRotation(AngleOf(objThrowItem->Position() - before) - 90);
    }
  }
}

}  // namespace plosk::Utils
