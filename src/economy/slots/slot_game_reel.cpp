/*
 * Turns a strip of symbols endlessly past a window and brings it to rest on a chosen one. The
 * position is a single offset, counted in symbols and wrapped at the strip's length, from which
 * SetOffset places every node. StartSpin only notes the target, OnUpdate advances the offset, and
 * StopSpin hands it to a tween that sets isResult at its end.
 */
#include "economy/slots/slot_game_reel.hpp"

#include "shell/sound/sound_sfx.hpp"
#include "shell/theme/theme.hpp"
#include "shell/ui/ui_manager.hpp"

namespace plosk {
namespace {

constexpr int kSymbols = kReelStrip.size();
constexpr int kHalfStrip = kSymbols / 2;
constexpr float kPitch = 104;
constexpr float kSymbolsPerSecond = 18;

// A symbol that is not on the strip gives 9, one past the last node, so callers must pass one that
// is.
int PlaceOf(ServerItemIndex symbol) { return std::ranges::find(kReelStrip, symbol) - kReelStrip.begin(); }

}  // namespace

SlotGameReel::SlotGameReel(ServerItemIndex first) {
  node.clipsChildren = true;
  for (const ServerItemIndex item : kReelStrip) {
    Node& symbol = node.AddChild("Symbol").SetSize({100, 100});
    symbol.Add<Image>().SetSprite(UIManager::Instance().GetServerRewardItemTypeSprite(item));
    symbolNodes.emplace_back(symbol);
  }
  SetOffset(PlaceOf(first));
}

void SlotGameReel::StartSpin(ServerItemIndex symbol) {
  targetSymbol = PlaceOf(symbol);
  isSpin = true;
  isResult = false;
}

void SlotGameReel::OnUpdate() {
  if (isSpin) SetOffset(offset + Time().delta * kSymbolsPerSecond);
}

void SlotGameReel::StopSpin() {
  // Does nothing on a reel that is not spinning. Clearing the flag also stops OnUpdate from moving
  // the offset against the tween.
  if (!std::exchange(isSpin, false)) return;
  // Adds a whole turn, or two if one would leave fewer than 5 symbols to travel. From 7.5 to
  // symbol 2 the difference is -5.5, so the target is 2 + 18 = 20, which wraps to 2; to symbol 5
  // it is 5 + 9 = 14.
  const float target = targetSymbol + kSymbols * (targetSymbol - offset < -kHalfStrip ? 2 : 1);
  TweenValue(node, offset, target, STOP_IMPEDENCE_DELAY_TIME, [this](float at) { SetOffset(at); }).OnComplete([this] {
    isResult = true;
    SoundSFX::Play(SFXIndex::SlotGameReelStop);
    theme::SparkBurst(node, {0, 0}, theme::kGold, 70).node.DestroyAfter(1);
    symbolNodes[targetSymbol]->PunchScale(Vec2(.2f), .25f);
  });
}

// Rounding can reach the strip's length: 8.7 becomes 9, which the remainder turns into symbol 0.
ServerItemIndex SlotGameReel::Showing() const { return kReelStrip[std::lround(offset) % kSymbols]; }

void SlotGameReel::SetOffset(float symbols) {
  offset = std::fmod(symbols, kSymbols);
  const Vec2 blur = isSpin ? Vec2(.9f, 1.3f) : Vec2(1);
  for (int i = 0; i < kSymbols; ++i) {
    // The shortest signed way round the loop: at offset 8.5 symbol 0 is .5 past the line, not 8.5
    // before it, so the strip has no seam.
    const float fromLine = std::remainder(i - offset, kSymbols);
    symbolNodes[i]
        ->SetLocalY(fromLine * kPitch)
        .SetScale(blur)
        .SetOpacity(isSpin ? .7f : 1 - .55f * std::min(std::abs(fromLine), 1.f));
  }
}

}  // namespace plosk
