/*
 * Runs the party time streak, from its step and gifts to the gauge that shows it. PartyTime works
 * on the player's shared local data, whose setter saves each change. While the event is off it
 * reports step 0 and leaves the stored streak alone. PartyTimeGauge draws a step or animates the
 * change between two, and the alert popup holds such a gauge and puts the time left in its
 * caption.
 */
#include "economy/events/party_time.hpp"

#include "economy/economy_widgets.hpp"
#include "economy/events/event_local_data.hpp"
#include "gameloop/game_main.hpp"
#include "shell/sound/sound_sfx.hpp"
#include "shell/texts/localizing_string_manager.hpp"

namespace plosk {
namespace {

struct Gift {
  int buff;
  const char* picture;
};
// In the order they are earned: step 2 gives the first two. The length is tied to the highest
// step, so every step has its gift.
constexpr std::array<Gift, ServerDataPartyTime::MAXACHIEVEMENTGOALCOUNT> kGifts{
    {{Buff::kHBomb, "pieces/hbomb_blue"}, {Buff::kSimpleBomb, "pieces/bomb_red"}, {Buff::kRainbow, "pieces/rainbow"}}};

constexpr Color kSteady = Color::Rgb(0x17D200), kFalling = Color::Rgb(0xC80000);
constexpr float kBarWidth = 438, kBarLeft = -240, kBarY = -22;
constexpr float kSlideTime = .3f;

UserLocalPartyTime& Streak() { return CommonUserLocalData::Current().partyTime; }

}  // namespace

bool PartyTime::IsOn() { return Streak().IsEventOn; }

int PartyTime::Step() { return IsOn() ? Streak().AchievementGoalCount : 0; }

void PartyTime::RaiseStreak() {
  // At the highest step a further win leaves the streak at 3.
  if (IsOn()) Streak().SetAchievementGoalCount(std::min(Step() + 1, ServerDataPartyTime::MAXACHIEVEMENTGOALCOUNT));
}

void PartyTime::EndStreak() {
  if (IsOn()) Streak().Clear();
}

int PartyTime::GetPartyTimeMove() {
  return IsOn() ? CommonServerDataTable::Current().partyTime.PartyTimeMoveDecreaseCount : 0;
}

Routine PartyTime::RunPartyEventBooster() {
  co_await Seconds(.1f);
  // The gifts are given one after another. Step() is read anew each time round, so the giving
  // stops early if the event is switched off meanwhile.
  for (int i = 0; i < Step(); ++i) co_await GameMain::main->playWithBuffItems(kGifts[i].buff);
}

// Gives null while the event is off, so callers must check before they animate the gauge.
PartyTimeGauge* PartyTimeGauge::AddTo(Node& parent, Vec2 at) {
  return PartyTime::IsOn() ? &parent.AddChild("PartyTimeGauge", at).Add<PartyTimeGauge>() : nullptr;
}

PartyTimeGauge::PartyTimeGauge() {
  Node& panel = theme::Panel(node.SetSize(kSize), {0, 0}, kSize);
  textDesc = theme::Label(
      panel, {.text = "Party Time", .at = {0, 54}, .box = {490, 40}, .look = theme::Plain(30, theme::kBerry)});
  Node& track = AddImage(panel, "ui/bar_back", {.at = {kBarLeft + kBarWidth / 2, kBarY}, .size = {kBarWidth, 32}}).node;
  fillImage = track.AddChild("Fill").Stretch().Add<Image>("ui/pill");
  slider = track.Add<Slider>(*fillImage);
  slider->SetRange(0, kGifts.size());
  for (const Gift& gift : kGifts) {
    // Gifts stand where the bar ends at their step: thirds of 438 from -240 give -94, 52 and 198.
    // The list's size serves as the index, so each gift has to be appended before the next is
    // placed.
    const Vec2 at(kBarLeft + kBarWidth * (listGauge.size() + 1) / kGifts.size(), kBarY + 4);
    Node& open = AddImage(panel, "ui/button_cream", {.name = "Open", .at = at, .size = {88, 88}}).node;
    theme::Pulse(AddImage(open, gift.picture, {.at = {0, 3}, .size = {62, 0}}).node);
    listGauge.push_back(
        {open, AddImage(panel, "shop/gift_special", {.name = "Closed", .at = at, .size = {80, 0}}).node});
  }
  Attack(PartyTime::Step());
}

void PartyTimeGauge::Attack(int step) {
  // Counts from 1 to match the steps: at step 2 the first two gifts are open and the third is
  // closed. The increment sits in the second call so that both compare the same number.
  for (int id = 1; const auto& [objOpen, objClose] : listGauge) {
    objOpen->SetActive(id <= step);
    objClose->SetActive(id++ > step);
  }
  slider->SetValue(step);
  fillImage->color = kSteady;
}

// Shows the old step first and then slides the bar to the new one. On a rise the new gift stays
// closed until the bar arrives, when Celebrate opens it.
void PartyTimeGauge::Attack(int previous, int next) {
  Attack(previous);
  if (next == previous) return;
  const Tween slide =
      TweenValue<float>(node, previous, next, kSlideTime, [this](float value) { slider->SetValue(value); });
  if (next > previous) {
    slide.Delay(.5f).OnComplete([this, next] { Celebrate(next); });
  } else {
    // Has to follow Attack(previous), which paints the bar in its steady colour.
    ShowWarning();
    slide.Delay(.7f);
  }
}

void PartyTimeGauge::ShowWarning() {
  fillImage->color = textDesc->look.color = kFalling;
  textDesc->Set(Localized("PARTY_TIME_WARNING"));
}

void PartyTimeGauge::Celebrate(int step) {
  Attack(step);
  // Only a rise leads here, so the step is at least 1 and the index is valid.
  Node& gift = *listGauge.at(step - 1).objOpen;
  gift.PunchScale(Vec2(.6f), kSlideTime);
  theme::SparkBurst(gift, {0, 0});
  SoundSFX::Play(SFXIndex::DailyBonusGet);
}

PopupEventPartyTimeAlert::PopupEventPartyTimeAlert() {
  Node& card = theme::Card(*this, {.titleText = "Party Time", .size = {596, 720}});
  theme::Rays(card, {0, 210}, 300).SetSiblingIndex(0);
  widgets::Sway(AddImage(card, "shop/emblem_party", {.at = {0, 214}, .size = {170, 0}}).node);
  theme::Label(card, {.key = "PARTY_TIME_DESC", .at = {0, 74}, .box = {510, 100}, .look = theme::Paragraph(28)});
  auto& gauge = card.AddChild("PartyTimeGauge", {0, -76}).Add<PartyTimeGauge>();
  // The gauge builds one label, its caption, and this finds it, so the countdown takes the
  // caption's place.
  txtLeftTime = gauge.node.GetInChildren<Text>();
  theme::CardButton(*this, card, {.name = "OK", .label = "COMMON_OK", .at = {0, -256}});
}

void PopupEventPartyTimeAlert::OnUpdate() {
  // An event without rests has no time to count down, and the caption keeps its first text.
  if (CommonServerDataTable::Current().partyTime.IsUnLimit()) return;
  txtLeftTime->Set(Localized("CONTINUOUS_CLEAR_EVENT_REMAIN_TIME") + " : " + Streak().GetRemainTimeToString());
}

}  // namespace plosk
