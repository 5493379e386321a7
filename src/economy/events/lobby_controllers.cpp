/*
 * Brings the live events into the lobby as flags, popups that open by themselves, and icons.
 * ControllerFirstLobby copies the server's answer into the player's data, and the icons read those
 * flags and the time left at every update. The alerts ask the server's side directly, but take the
 * free spin and the time of the last alert from the player's data. A tap on an icon leads to the
 * popup of its event.
 */
#include "economy/events/lobby_controllers.hpp"

#include "economy/economy_widgets.hpp"
#include "economy/events/event_local_data.hpp"
#include "economy/slots/popup_slot_game.hpp"
#include "engine/services/wall_clock.hpp"
#include "playerdata/player_data_manager.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/scenes/scene_control_manager.hpp"

namespace plosk {

void ControllerFirstLobby::Refresh() {
  CommonUserLocalData& local = CommonUserLocalData::Current();
  for (const eEventKey key : AllOf<eEventKey>())
    local.GetDataKey(key).IsEventOn = CommonServerDataTable::Current().GetDataKey(key).IsEventTime();
  // Ticks at once, so that the time left fits the new flags before anything shows it.
  local.Tick();
}

void ControllerLobbyAlertPoup::Refresh() {
  const CommonServerDataTable& server = CommonServerDataTable::Current();
  CommonUserLocalData& local = CommonUserLocalData::Current();
  PopupManager& popups = PopupManager::Instance();
  if (local.partyTime.IsViewAlert() && server.partyTime.IsEventTime()) {
    // Saved as the popup is queued, so further refreshes within the next 24 hours do not queue it
    // again.
    local.partyTime.SetViewAlertTime(Clock().UtcNow());
    popups.Add(PopupType::PopupPartyTimeAlert, {.enableBackCloseButton = true});
  }

  const bool inLobby = SceneControlManager::Instance().CurrentSceneType == SceneType::Lobby;
  const bool atMilestone = PlayerDataManager::Instance().CurrentLevelNo % ServerDataSlotEvent::interalLevel == 0;
  for (const SlotEvent& event : kSlotEvents) {
    // In the lobby a machine opens while its free spin is left. Elsewhere only the level counts,
    // whether or not the spin is used: 20 and 30 qualify, 25 does not.
    if (server.Slot(event.key).IsEventTime() && (inLobby ? local.Slot(event.key).IsFreeSpin : atMilestone))
      popups.Add(event.machine);
  }
}

ControllerLobbyIcon::ControllerLobbyIcon() {
  Add(eEventKey::EVENTPARTYTIME, "IconPartyTime", "shop/emblem_party");
  Add(eEventKey::HALLOWEEN, "IconHalloween", "shop/emblem_halloween");
  Add(eEventKey::SAINTPATRICK, "IconSaintPatrick", "shop/emblem_clover");
  // Sets the icons right at once; otherwise those of events that are off would stay active until
  // the first update.
  OnUpdate();
}

void ControllerLobbyIcon::Add(eEventKey key, std::string iconName, std::string_view picture) {
  Node& icon = node.AddChild(std::move(iconName)).SetSize({96, 116});
  // The key is captured by value, as the parameter is gone by the time of a click.
  icon.Add<Button>().OnClick(*this, [key] { SwitchButtonHandler(key); });
  widgets::Sway(AddImage(icon, picture, {.at = {0, 12}, .size = {96, 0}}).node);
  dictIcon.push_back({key, icon, widgets::IconCountdown(icon)});
}

void ControllerLobbyIcon::OnUpdate() {
  CommonUserLocalData& local = CommonUserLocalData::Current();
  const bool slotEventOn = local.halloween.IsEventOn || local.saint.IsEventOn;
  for (const auto& [key, icon, textRemainTime] : dictIcon) {
    const AbstractUserEventLocalData& event = local.GetDataKey(key);
    // The party icon makes room while a slot event is on. Only the icon is hidden; the streak goes
    // on.
    const bool givesWay = key == eEventKey::EVENTPARTYTIME && slotEventOn;
    icon->SetActive(event.IsEventOn && !givesWay);
    // The text's parent is the pill that Countdown built, so the clock disappears together with
    // the time.
    textRemainTime->node.Parent()->SetActive(!CommonServerDataTable::Current().GetDataKey(key).IsUnLimit());
    textRemainTime->Set(event.GetRemainTimeToString());
  }
}

void ControllerLobbyIcon::SwitchButtonHandler(eEventKey key) {
  PopupManager& popups = PopupManager::Instance();
  if (key == eEventKey::EVENTPARTYTIME) popups.Open(PopupType::PopupPartyTimeAlert, {.enableBackCloseButton = true});
  if (key == eEventKey::SAINTPATRICK) popups.Add(kSaintPatrick.machine);
  if (key == eEventKey::HALLOWEEN) popups.Add(kHalloween.machine, {.data = std::make_shared<PopupDataHalloweenSlot>()});
}

}  // namespace plosk
