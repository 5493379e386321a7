/*
 * Plays the coin reward as a chain of routines: a glowing coin appears at the source, flyers leave
 * it one by one for the bar, and the callback runs after the last has landed. Input stays locked
 * and the bar stays over the popups until then.
 */
#include "engine/drawing/camera.hpp"
#include "engine/input/input.hpp"
#include "shell/sound/sound_sfx.hpp"
#include "shell/theme/theme.hpp"
#include "shell/ui/ui_manager.hpp"
#include "shell/util/utils.hpp"

namespace plosk {
namespace {

constexpr float kGlowTime = .817f;
constexpr float kCoinInterval = .2f;
constexpr float kFlightTime = 1;
constexpr float kBurstTime = .5f;
constexpr int kCoinsPerFlyer = 10;
constexpr int kMostFlyers = 10;

Node& AddGlowingCoin(Node& parent, Vec2 at) {
  Node& light = theme::Rays(parent, at, 260);
  theme::Twinkles(light, {0, 0}, {150, 150});
  theme::Pulse(AddImage(light, "ui/coin", {.size = {92, 0}}).node, .12f, kCoinInterval);
  light.SetScale(0).ScaleTo(1, .4f).Ease(Ease::OutBack);
  return light;
}

}  // namespace

void UIManager::ShowGetCoinEffect(Node& parent, Vec2 offset, Action callBack, int getCoin) {
  if (getCoin == 0) return Invoke(callBack);
  Start(waitShowGetCoinEffect(parent, offset, std::move(callBack), getCoin));
}

Routine UIManager::waitShowGetCoinEffect(Ref<Node> parent, Vec2 offset, Action callBack, int getCoin) {
  // Held by this routine and not in inputOff, so EnableEventSystem cannot end it early.
  Hold flightLock = Input().Lock();
  SetCoinCurrencyMenuLayer(true);
  const Ref<Node> light = parent ? &AddGlowingCoin(*parent, offset) : nullptr;
  Vec2 source(0);
  co_await Seconds(kGlowTime);

  // 35 coins send 3 flyers, 5 still send one, and 100 or more send 10.
  for (int flyers = std::clamp(getCoin / kCoinsPerFlyer, 1, kMostFlyers); flyers > 0; --flyers) {
    // If the light goes with its parent, later coins leave from the last point seen.
    if (light) source = Camera::Of(*light).WorldToScreen(light->Position());
    Start(FlyCoin(source));
    co_await Seconds(kCoinInterval);
  }
  if (light) light->Destroy();
  // The last flyer already has a coin interval behind it, so it lands before the bar drops back.
  co_await Seconds(kFlightTime);

  flightLock.reset();
  SetCoinCurrencyMenuLayer(false);
  Invoke(callBack);
}

Routine UIManager::FlyCoin(Vec2 from) {
  Node& canvas = coinBar.camera.node;
  Node& coin = AddImage(canvas, "ui/coin", {.name = "FlyingCoin", .at = from}).node;
  AddParticles(coin, {.sprite = "fx/spark",
                      .colors = {theme::kGold},
                      .rate = 24,
                      .loop = true,
                      .area = {30, 30},
                      .life = .35f,
                      .size = {14, 28},
                      .endScale = .2f,
                      .trail = true});
  SoundSFX::Play(SFXIndex::GetCoinStart);
  for (float elapsed = 0; elapsed < kFlightTime; elapsed += Time().delta) {
    const Vec2 target = coinBar.coin.Position();
    // The middle point lies under the bar's coin and 50 below the start, so the flyer first sweeps
    // sideways, then climbs.
    coin.SetPosition(Utils::Bezier(elapsed / kFlightTime, from, {target.x, from.y - 50}, target));
    // The changing width looks like a spin: 9.4 radians is about three half turns, so the coin
    // lands face on.
    coin.SetScale({std::max(.25f, std::abs(std::cos(elapsed * 9.4f))), 1});
    co_await NextFrame();
  }
  coin.Destroy();
  SoundSFX::Play(SFXIndex::GetCoinEnd);
  // The first coin to land lets the counter catch up.
  holdOnUpdateCoin = false;
  theme::SparkBurst(coinBar.coin, {0, 0}, theme::kGold, 70).node.DestroyAfter(kBurstTime);
  coinBar.coin.SetScale(1.25f).ScaleTo(1, kCoinInterval);
}

}  // namespace plosk
