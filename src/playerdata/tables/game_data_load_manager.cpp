/*
 * Brings the server's tables up to date and tells the player of new levels. StartLoadData asks for
 * the table versions, the answer is cut down to what is out of date, and those tables are fetched,
 * checked, stored and loaded from the local files. If that brings levels worth announcing, a
 * routine waits for the lobby and opens the popup. MoveToLobbyScene stands apart from this chain,
 * so the tables may arrive before or after the lobby is shown.
 */
#include "playerdata/tables/game_data_load_manager.hpp"

#include "engine/services/preferences.hpp"
#include "engine/services/wall_clock.hpp"
#include "playerdata/app_event_days.hpp"
#include "playerdata/app_event_reporting.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playerdata/server/net_requests.hpp"
#include "playerdata/tables/local_data_manager.hpp"
#include "playerdata/tables/server_data_table.hpp"
#include "playerdata/tables/table_check.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/scenes/scene_control_manager.hpp"
#include "shell/settings/global_setting.hpp"
#include "shell/texts/localizing_string_manager.hpp"
#include "shell/ui/ui_manager.hpp"
#include "shell/util/utils.hpp"

namespace plosk {
namespace {

using Version = PacketDataTableVersion;

// Players this close to the last level hear of new ones.
constexpr int kNoticeReach = 20;

// Needs both a recorded version that is high enough and the file itself. A local 5 satisfies a
// server's 4 or 5 but not 6, and a table whose file is gone is fetched again whatever its version.
bool IsUpToDate(const Version& server, const std::vector<Version>& local) {
  const auto known = std::ranges::find(local, server.table_name, &Version::table_name);
  return known != local.end() && known->table_version >= server.table_version &&
         LocalDataManager::ExistLocalTableFile(server.table_name);
}

// Only for tables that are safely on disk: any other must be asked for again.
void RecordVersions(const std::vector<Version>& requested, const std::set<std::string>& stored) {
  if (stored.empty()) return;
  ResPacketCheckTableVersion local = LocalDataManager::GetTableVersion();
  for (const Version& version : requested) {
    if (!stored.contains(version.table_name)) continue;
    // The old entry goes first, so each stored table is listed once; the entries of other tables
    // are kept.
    std::erase_if(local.m_DATA_VERSION, [&](const Version& old) { return old.table_name == version.table_name; });
    local.m_DATA_VERSION.push_back(version);
  }
  LocalDataManager::SaveTableVersion(local);
}

bool IsInLobby() { return SceneControlManager::Instance().CurrentSceneType == SceneType::Lobby; }

void ReloadLobby() {
  PopupManager::Instance().CloseAllPopup();
  SceneControlManager::Instance().RemoveCurrentScene();
  SceneControlManager::Instance().LoadScene(SceneType::Lobby, SceneChangeEffect::None);
}

}  // namespace

void GameDataLoadManager::StartLoadData() {
  NetRequestLoadGameTable::RequestCheckTableVersion(Bind(*this, &GameDataLoadManager::WaitNetworkCheckTableVersion));
}

void GameDataLoadManager::MoveToLobbyScene() {
  const DateTime now = Clock().Now();
  // Zero or less means no earlier login is recorded, so there is nothing to report. This must be
  // read before the new time is written below.
  if (const int lastLogin = Prefs().GetInt("LastLoginTime"); lastLogin > 0) {
    const int days = AppEventCommonParameters::GetDurationLocalDays(Utils::UnixTimeStampToDateTime(lastLogin));
    LogInfo("daily player status : duration day : {}", days);
    AppEventReporting* events = PlayerDataManager::appEventReporting;
    // A second start on the same day gives 0 days and sends nothing.
    if (days > 0 && events) events->SendAppEventDailyPlayerStatus();
  }
  Prefs().SetInt("LastLoginTime", Utils::ConvertToTimestamp(now));
  UIManager::Instance().HideLoading();
  PlayerDataManager::SetSessionStartDateTimeString();
  SceneControlManager::Instance().LoadScene(SceneType::Lobby);
}

void GameDataLoadManager::WaitNetworkCheckTableVersion(const ResPacketCheckTableVersion* answer) {
  const Versions local = LocalDataManager::GetTableVersion().m_DATA_VERSION;
  Prefs().SetInt("LastVer", GlobalSetting::ConfigData.AppVersionNumber);

  // No answer counts as an empty list: the method returns below, and the tables in use are left as
  // they are.
  Versions requested = answer ? answer->m_DATA_VERSION : Versions();
  // With allTableReload set, every table the server lists is asked for, whatever is stored.
  if (!allTableReload) std::erase_if(requested, [&](const Version& server) { return IsUpToDate(server, local); });
  std::vector<std::string> names;
  for (const Version& version : requested) names.push_back(version.table_name);
  // One pair of quotes goes round the whole list, not round each name.
  const std::string list = fmt::format("\"{}\"", fmt::join(names, ","));
  LogInfo("tables to load : {}", list);
  if (requested.empty()) return;

  // The callback keeps its own copy of the requested versions, since they are recorded only once
  // their tables have been stored.
  NetRequestLoadGameTable::Request(
      Bind(*this, [this, requested](
                      const ResPacketLoadGameTable* tables) { WaitNetworkLoadSpecCommonTable(requested, tables); }),
      list);
}

void GameDataLoadManager::WaitNetworkLoadSpecCommonTable(const Versions& requested,
                                                         const ResPacketLoadGameTable* answer) {
  // Nothing of a refused answer is stored nor its versions recorded, so the next start asks for it again.
  if (const auto why = answer ? TableCheck::RefusalOf(*answer) : std::nullopt) {
    return LogWarning("the tables from the server are refused : {}", *why);
  }
  auto& player = PlayerDataManager::Instance();
  auto& tables = ServerDataTable::Instance();
  // Taken before the tables are loaded anew, to be compared with the new limit below.
  const int oldMaxLevel = ServerDataTable::MAX_LEVEL;
  tables.InitTable();
  // SetTable's result names the tables that were stored, and only their versions are recorded.
  // Without an answer this is skipped, but the local files are still loaded.
  if (answer) RecordVersions(requested, tables.SetTable(*answer));
  tables.LoadTableFromLocalFile();

  player.NonPayingUserLevelThreshold = tables.AD_REWARD_GAME_LEVEL;
  // With an old limit of 500, a player at level 480 hears of new levels and one at 479 does not;
  // if the limit has not risen, nobody does on this account.
  const bool grewWithinReach =
      ServerDataTable::MAX_LEVEL > oldMaxLevel && player.CurrentLevelNo + kNoticeReach >= oldMaxLevel;
  // OpenNewLevel stands first so that it runs each time; after the || it would be skipped whenever
  // the limit grew within reach.
  waitOpenPopupNewLevel = player.OpenNewLevel() || grewWithinReach;
  Start(WaitLobbyScene());
}

Routine GameDataLoadManager::WaitLobbyScene() {
  // A quick server answers while the lobby is still being shown, and the news must not be lost for that.
  co_await NextFrame();
  // Being in the lobby is not enough: the scene must also have finished loading before a popup is
  // opened over it.
  co_await Until([] { return IsInLobby() && !SceneControlManager::Instance().IsLoadingScene; });
  // Cleared as it is read, so if two loads leave two routines waiting, only the first shows the
  // news.
  if (!std::exchange(waitOpenPopupNewLevel, false)) co_return;

  // Has to come before the popup is opened, because ReloadLobby closes all popups.
  if (std::exchange(UIManager::Instance().refreshLobby, false)) ReloadLobby();
  const Action onClose = Bind(*this, &GameDataLoadManager::OnEventCloseNewLevelPopup);
  PopupManager::Instance().OpenCommonPopup(PopupType::PopupCommonInfo, Localized("POPUP_UPDATED_LEVEL_TITLE"),
                                           Localized("POPUP_UPDATED_LEVEL_DESC"),
                                           {.enableBackCloseButton = true, .onClose = onClose, .onOK = onClose});
}

void GameDataLoadManager::OnEventCloseNewLevelPopup() {
  // The player may have left the lobby by now. If still there, it is rebuilt only when it was
  // loaded with fewer level balls than there are levels, so a lobby that is already complete is
  // not loaded again.
  if (IsInLobby() && LobbyLoadedLevelBallCount < ServerDataTable::MAX_LEVEL) ReloadLobby();
}

}  // namespace plosk
