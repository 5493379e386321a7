/*
 * Turns an SFXIndex into a clip name through a fixed table and hands that name to Audio(). Play
 * and PlayCap by index both ask ClipOf first and end in NoClip when there is no row, so a caller
 * gets a handle back either way. PlayCapDelay only postpones a PlayCap. Nothing is remembered
 * between calls.
 */
#include "shell/sound/sound_sfx.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/component.hpp"

namespace plosk {
namespace {

using enum SFXIndex;

// Rows are found by their key, so their order is free and need not follow the enum; if a key stood
// here twice, the first row would win. Several keys may share a clip, as the eight
// GameStartGoalTarget ones do. The names go to Audio() exactly as written, uneven spelling
// included, such as "TV_Lobby_sfx_goalbox" beside "TV_lobby_sfx_click", so tidying one here alone
// would change which clip is asked for.
constexpr std::pair<SFXIndex, std::string_view> dicString[] = {
    {Combo_1, "TV_ingame_sfx_combo_01"},
    {Combo_2, "TV_ingame_sfx_combo_02"},
    {Combo_3, "TV_ingame_sfx_combo_03"},
    {Combo_4, "TV_ingame_sfx_combo_04"},
    {Combo_5, "TV_ingame_sfx_combo_05"},
    {Combo_6, "TV_ingame_sfx_combo_06"},
    {Combo_7, "TV_ingame_sfx_combo_07"},
    {Combo_8, "TV_ingame_sfx_combo_08"},
    {Combo_9, "TV_ingame_sfx_combo_09"},
    {Combo_10, "TV_ingame_sfx_combo_10"},
    {Shuffle, "TV_ingame_sfx_shuffle"},
    {SlidePopupShow, "TV_ingame_sfx_slide_in"},
    {SlidePopupHide, "TV_ingame_sfx_slide_out"},
    {ZoomPopupShow, "TV_ingame_sfx_zoom_in"},
    {ZoomPopupHide, "TV_ingame_sfx_zoom_out"},
    {GameClearPopupStar1, "TV_ingame_sfx_Star_1"},
    {GameClearPopupStar2, "TV_ingame_sfx_Star_2"},
    {GameClearPopupStar3, "TV_ingame_sfx_Star_3"},
    {GameClearPopupScoreCountEnd, "TV_ingame_sfx_count_end"},
    {GameClearPopupScoreCountLoop, "TV_ingame_sfx_count_loop"},
    {BlockRemove, "TV_ingame_sfx_block_clear"},
    {BlockDrop, "TV_ingame_sfx_block_move"},
    {BlockMismatch, "TV_ingame_sfx_block_missmatch"},
    {SweetFestivalFireworks, "TV_ingame_sfx_SF"},
    {GameFailPopup, "TV_ingame_bgm_gameover"},
    {GameItemButtonClickHammer, "TV_ingame_item_mh"},
    {GameItemButtonClickCandyBomb, "TV_ingame_item_cb"},
    {GameItemUseHammer, "TV_ingame_item_hammer"},
    {GameItemUseCandyBomb, "TV_ingame_item_cb_used"},
    {RescueBlockRemove, "TV_ingame_obj_ginger_S"},
    {GingerManRemove, "TV_ingame_obj_juice_get"},
    {Fusion, "TV_ingame_sfx_fusion"},
    {HVBombRemoveRand1of2, "TV_ingame_sfx_14_1"},
    {HVBombRemoveRand2of2, "TV_ingame_sfx_14_2"},
    {RainbowBombDamagedBlock, "TV_ingame_sfx_15_boom"},
    {RainbowBombThrowEffect, "TV_ingame_sfx_15_firework"},
    {RainbowBombEnd, "TV_ingame_sfx_15_end"},
    {RainbowBombLoop, "TV_ingame_sfx_15_loop"},
    {RainbowBombStart, "TV_ingame_sfx_15_start"},
    {CandyBombStart, "TV_ingame_sfx_22_start"},
    {CandyBombRemove, "TV_ingame_sfx_22_end"},
    {CandyBombRollingLoop, "TV_ingame_sfx_22_loop"},
    {CandyBombCandyBombMixRollingEnd, "TV_ingame_sfx_2222_end"},
    {CandyBombCandyBombMixRollingLoop, "TV_ingame_sfx_2222_loop"},
    {SimpleBombRemove, "TV_ingame_sfx_33"},
    {SimpleSimpleBombMix, "TV_ingame_sfx_3333"},
    {HVBombSimpleBombMix, "TV_ingame_sfx_4133"},
    {HVBombMix, "TV_ingame_sfx_4141"},
    {RainbowRainbowBombMix, "TV_ingame_sfx_5151"},
    {ClickBlock, "TV_ingame_sfx_click"},
    {BlockSwap, "TV_ingame_sfx_move"},
    {MakeDailyRewardBuffItem, "TV_ingame_daily_block"},
    {Collect, "TV_ingame_sfx_collect"},
    {CollectFly, "TV_ingame_obj_mission_fly"},
    {CollectGet, "TV_ingame_obj_mission_get"},
    {ChocolateJailRemove, "TV_ingame_obj_chocolet"},
    {CrackerRemove, "TV_ingame_obj_cracker"},
    {JellyMake, "TV_ingame_obj_jelly"},
    {DigBlock, "TV_ingame_obj_diggingblock_s"},
    {DigLastBlock, "TV_ingame_obj_diggingblock"},
    {Dig5Move, "TV_ingame_sfx_5move"},
    {DigLine, "TV_ingame_sfx_exblock"},
    {SweetFestivalStart, "TV_ingame_bgm_SF"},
    {SweetFestivalLoop, "TV_ingame_bgm_SF_loop"},
    {SweetFestivalEnd, "TV_ingame_bgm_SF_end"},
    {GameStartGoalTargetNormal, "TV_ingame_bgm_mode_FE"},
    {GameStartGoalTargetTumbleVale, "TV_ingame_bgm_mode_FE"},
    {GameStartGoalTargetBringDown, "TV_ingame_bgm_mode_FE"},
    {GameStartGoalTargetGingerman, "TV_ingame_bgm_mode_FE"},
    {GameStartGoalTargetVS, "TV_ingame_bgm_mode_FE"},
    {GameStartGoalTargetBonus, "TV_ingame_bgm_mode_FE"},
    {GameStartGoalTargetJelly, "TV_ingame_bgm_mode_FE"},
    {GameStartGoalTargetDigging, "TV_ingame_bgm_mode_FE"},
    {ButtonClick, "TV_lobby_sfx_click"},
    {PopupHideAfterClick, "TV_lobby_sfx_popup_close"},
    {GetCoinStart, "TV_ingame_buy_coin_start"},
    {GetCoinEnd, "TV_ingame_buy_coin_end"},
    {BuyBooster, "TV_ingame_buy_item"},
    {IncreaseBooster, "TV_ingame_sfx_5move_Fin"},
    {PopupOpenEffectHigh, "TV_lobby_sfx_popup_high"},
    {PopupOpenEffectMid, "TV_lobby_sfx_popup_mid"},
    {PopupOpenEffectLow, "TV_lobby_sfx_popup_low"},
    {PopupOpenEffectSlide, "TV_lobby_sfx_popup_slide"},
    {DailyBonusGet, "TV_Lobby_sfx_dailybonus_get"},
    {SpecificLevelBonus, "TV_Lobby_sfx_goalbox"},
    {BoosterRocket, "TV_ingame_item_rocket_used"},
    {SlotGameStart, "VG_lobby_slot_reel_start"},
    {SlotGameReelStop, "VG_lobby_slot_reel_stop"},
    {SlotGameReward, "VG_lobby_slot_reward"},
    {SlotGameLuckySlot, "VG_lobby_slot_lucky"},
};

// Logged as information and not as an error, since an effect without a row is an ordinary case.
// The handle is a default one, with no sound started behind it.
SoundHandle NoClip() {
  LogInfo("not set sound index");
  return {};
}

}  // namespace

// Walks the table from the top, so Combo_3 is found at the third row, while TextDepth has no row
// and runs through to the empty view that stands for "no clip". The views point at string
// literals, so a result stays valid for the whole run and may be kept.
std::string_view SoundSFX::ClipOf(SFXIndex index) {
  for (const auto& [key, clip] : dicString) {
    if (key == index) return clip;
  }
  return {};
}

SoundHandle SoundSFX::Play(SFXIndex index, PlayOptions options) {
  const std::string_view clip = ClipOf(index);
  // The clip is a string_view, so the inner call picks the overload by name and does not come back
  // here. The options are moved only when a clip is played.
  return clip.empty() ? NoClip() : Play(clip, std::move(options));
}

// Goes past the table, so a clip that has no SFXIndex can be played too. An unknown name does not
// end in NoClip here.
SoundHandle SoundSFX::Play(std::string_view clipName, PlayOptions options) {
  return Audio().Play(clipName, std::move(options));
}

// Takes no PlayOptions, unlike Play; the cap's id is the only thing passed on besides the clip.
SoundHandle SoundSFX::PlayCap(SFXIndex index, std::string_view cappedId) {
  const std::string_view clip = ClipOf(index);
  return clip.empty() ? NoClip() : Audio().PlayCapped(clip, cappedId);
}

// The id is taken as a string of its own and moved into the callback, because the caller's text
// may be gone by the time the delay is over; a view would then dangle. The index is looked up only
// at that point, so an effect without a clip logs its line after the delay and not at the call.
// The handle from PlayCap is dropped, which leaves the caller none to work with.
void SoundSFX::PlayCapDelay(Component& owner, float delay, SFXIndex index, std::string cappedId) {
  owner.After(delay, [index, cappedId = std::move(cappedId)] { PlayCap(index, cappedId); });
}

}  // namespace plosk
