/*
 * Talks to the server in chains of requests, written as coroutines. Transfer wraps a whole chain
 * and shows its failure, while Exchange makes a single request and waits for the answer. They
 * share transferError: the first failure sets it, later exchanges then return at once, and the
 * chains check it before they touch the lists. Loading and saving both end by bringing the local
 * tables in line with the server's.
 */
#include "editor/map_tool_manager.hpp"
#include "editor/server_level_tables.hpp"
#include "playerdata/server/net_requests.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/ui/ui_manager.hpp"

namespace plosk {
namespace {

constexpr const char* kSaveFailed = "Save error (Network)";
constexpr const char* kLevelsFailed = "Reload game data error (Network)";
constexpr const char* kBoardsFailed = "Reload map data error (Network)";

void Confirm(const std::string& title, const std::string& question, Action onYes) {
  PopupManager::Instance().OpenCommonPopup(PopupType::PopupCommonYesNo, title, question,
                                           {.enableBackCloseButton = true, .onOK = std::move(onYes)});
}

}  // namespace

Routine MapToolManager::Transfer(Routine requests) {
  // An error left from the chain before would make every Exchange of this one return without
  // sending.
  transferError.reset();
  UIManager::Instance().ShowLoading();
  co_await requests;
  UIManager::Instance().HideLoading();
  if (transferError) ShowError(*transferError);
}

template <class Answer, class Send>
Routine MapToolManager::Exchange(Send send, std::string failure, Answer* answer) {
  if (transferError) co_return;
  struct Reply {
    bool arrived = false;
    std::optional<Answer> answer;
  };
  // Shared with the callback, which may still be called when this routine no longer exists. A null
  // answer also counts as arrived, so the wait ends when a request fails.
  const auto reply = std::make_shared<Reply>();
  send([reply](Answer* received) { *reply = {true, received ? std::optional(std::move(*received)) : std::nullopt}; });
  co_await Until([&reply] { return reply->arrived; });
  // An answer that carries a message is a failure too, and its own text is shown in place of the
  // general one.
  if (!reply->answer || reply->answer->message) {
    transferError = reply->answer ? *reply->answer->message : failure;
  } else if (answer) {
    *answer = std::move(*reply->answer);
  }
}

// Every level is listed at once, but read only as it is opened.
Routine MapToolManager::Load() {
  // Shared because ListServerLevels takes the tables along with the rows, so they can outlast this
  // routine.
  const auto tables = std::make_shared<ServerLevelTables>();
  LevelRows levelRows, boardRows;
  const auto split = [this](const ResPacketTableText& answer, std::string_view table, LevelRows& rows) {
    try {
      rows = ServerTableRows(answer, table);
    } catch (const RecordError& error) {
      LogWarning("the server's {} table does not read : {}", table, error.what());
      transferError = table == kLevelTable.name ? kLevelsFailed : kBoardsFailed;
    }
  };
  co_await Exchange([](auto done) { NetRequestLoadGameData::Request(done); }, kLevelsFailed, &tables->levels);
  if (!transferError) split(tables->levels, kLevelTable.name, levelRows);
  if (!transferError) LogInfo("RecvedGameData");
  co_await Exchange([](auto done) { NetRequestLoadMapData::Request(done); }, kBoardsFailed, &tables->boards);
  if (!transferError) split(tables->boards, kMapTable.name, boardRows);
  if (transferError) co_return;

  LogInfo("RecvedMapData");
  // Reached only when both tables have been read, so a load that breaks off leaves the former
  // lists as they were.
  ListServerLevels(tables, levelRows, boardRows);
  MapData::LevelCount();  // Which also finds the last episode.
  const bool episodeGone = MapData::GetEpsidoeNoByLevel(level.gid) > MapData::MaxEpisode;
  if (episodeGone) {
    PopupManager::Instance().OpenCommonPopup(PopupType::PopupCommonInfo, "Error",
                                             "해당 에피소드가 없어 1 에피소드로 이동합니다.",
                                             {.enableBackCloseButton = true});
  }
  ChangeLevel(episodeGone ? 1 : level.gid);
}

Routine MapToolManager::SendRecord(PacketGameLevelData record, bool isNew) {
  // The request lives in this routine, which waits for the exchange, so the lambda may hold it by
  // reference.
  const ReqPacketSaveGameData request{std::move(record), isNew ? "IN" : "UP"};
  co_await Exchange<ResPacketSaveGameData>([&](auto done) { NetRequestSaveGameData::Request(request, done); },
                                           kSaveFailed);
}

Routine MapToolManager::SendBoard(PacketGameMapData record) {
  const ReqPacketSaveMapData request{std::move(record)};
  co_await Exchange<ResPacketSaveMapData>([&](auto done) { NetRequestSaveMapData::Request(request, done); },
                                          kSaveFailed);
}

void MapToolManager::OnPressButtonSaveMobile() {
  Confirm("Save", "[Mobile] Save ?", Bind(*this, [this] { Start(Transfer(Save())); }));
}

// Boards go by their place: those that the server has are overwritten, and the rest appended. The count is kept in
// step with every answer, so that a save which broke off can simply be made again.
Routine MapToolManager::Save() {
  // Cut down and checked as a copy, so that the edits stay whole if the save fails.
  MapData saved = level;
  if (saved.target != GoalTarget::TumbleVale && saved.target != GoalTarget::Digging) saved.SetCurrentOneMap();
  if (const auto fault = DesignFault(saved)) {
    transferError = *fault;
    co_return;
  }
  // A reference into the level, so that the count survives a save that breaks off.
  int& onServer = level.receivedServerMapCount;

  co_await SendRecord(saved.ToRecord(), level.isNewLevel);
  // A server with 3 boards for a level of 2 would keep the third, so all are cleared, and both
  // boards are then appended from a count of 0.
  if (saved.SubMapCount() < onServer && !transferError) {
    LogInfo("clear all map in server");
    const auto clearAllMap = [this](auto done) { NetRequestSaveMapData::RequestClearAllMap({.gid = level.gid}, done); };
    co_await Exchange<ResPacketSaveMapData>(clearAllMap, kSaveFailed);
    if (!transferError) onServer = 0;
  }
  for (int i = 0; i < saved.SubMapCount() && !transferError; ++i) {
    // Places count from 1, and 0 appends. With 1 board on the server and 3 to send, the places are
    // 1, 0, 0, and the count goes 1, 2, 3.
    co_await SendBoard(saved.listBoardData[i].ToRecord(level.gid, i < onServer ? i + 1 : 0, level.target));
    if (!transferError) onServer = std::max(onServer, i + 1);
  }
  co_await ReloadSaved();
  // A board whose answer was lost has been appended twice. The next save clears the surplus.
  if (!transferError && onServer != saved.SubMapCount()) transferError = kSaveFailed;
  if (transferError) co_return;
  level.isNewLevel = false;
  if (saved.SubMapCount() != level.SubMapCount()) level.SetCurrentOneMap();
  onMessage.Emit("MapData Saved");
}

Routine MapToolManager::ReloadSaved() {
  ResPacketLoadGameData levels;
  ResPacketLoadMapData boards;
  co_await Exchange([this](auto done) { NetRequestLoadGameData::Request(level.gid, done); }, kLevelsFailed, &levels);
  // An empty answer is a failure too, but an earlier error is kept, as it names what went wrong
  // first.
  if ((!levels.game || levels.game->empty()) && !transferError) transferError = kLevelsFailed;
  co_await Exchange([this](auto done) { NetRequestLoadMapData::Request(level.gid, done); }, kBoardsFailed, &boards);
  if ((!boards.map || boards.map->empty()) && !transferError) transferError = kBoardsFailed;
  if (transferError) co_return;
  MapData::dicServerGameData[level.gid] = levels.game->front();
  MapData::UpdateServerMapData(level.gid, *boards.map);
  level.receivedServerMapCount = static_cast<int>(boards.map->size());
}

void MapToolManager::OnPressButtonNewEpisode() {
  Confirm("Really?", "Makes 45Level. Proces ?", Bind(*this, [this] { Start(Transfer(MakeEpisode())); }));
}

Routine MapToolManager::MakeEpisode() {
  // With 45 levels to an episode and 3 episodes, the new one runs from 136 to 180.
  const int first = kLevelsPerEpisode * MapData::MaxEpisode + 1;
  MapData blank;
  blank.target = GoalTarget::NotAssign;
  for (blank.gid = first; blank.gid < first + kLevelsPerEpisode; ++blank.gid)
    co_await SendRecord(blank.ToRecord(), true);
  // By now blank.gid has run past the episode, so the boards take their numbers from a count of
  // their own.
  blank.MapToolReset();
  for (int gid = first; gid < first + kLevelsPerEpisode; ++gid)
    co_await SendBoard(blank.CurrentMapBoardData().ToRecord(gid, 0, blank.target));
  // After a failure this lists nothing, since the exchanges in Load are skipped as well.
  co_await Load();
}

}  // namespace plosk
