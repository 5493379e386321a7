/*
 * Turns each typed request into a WebCommand and hands it to the NetworkManager. Send serves the
 * game's commands and SendForMapTool the editor's. The Answer type, mostly deduced from the
 * handler, decides how the reply is parsed. Several functions share one path and differ only in
 * the members they send.
 */
#include "playerdata/server/net_requests.hpp"

#include <set>

#include "playerdata/app_event_temp_box.hpp"
#include "playerdata/server/network_manager.hpp"

namespace plosk {
namespace {

// A command without a handler is still sent and its answer parsed, but Deliver then returns before
// it looks for an error, so a refusal is not logged.
template <class Answer = ResPacketBase>
void Send(std::string path, Json members = Json::object(), NetReqCompleteHandler<Answer> onComplete = {}) {
  NetworkManager::Instance().PushWebCommand(
      std::make_shared<WebCommand<Answer>>(std::move(path), std::move(members), std::move(onComplete)));
}

template <class Request, class Answer>
void SendForMapTool(std::string path, const Request& request, NetReqCompleteHandler<Answer> onComplete) {
  auto command = std::make_shared<WebCommand<Answer>>(std::move(path), ToJson(request), std::move(onComplete));
  // Must be set before the push: when offline, PushWebCommand abandons the command at once, and
  // Abandon calls back only if this flag is set. Pack also reads it to choose the address.
  command->forMapTool = true;
  NetworkManager::Instance().PushWebCommand(std::move(command));
}

// The move count is read at the moment of the call, so a level start reports whatever the box
// holds then.
void SendLevelLog(std::string path, int gid) {
  const int usedMoves = appEventTempBox.UsedMoveCount;
  Send<ResPacketLanguage>(std::move(path), ToJson(ReqPacketLevelClearRateLog{gid, usedMoves}));
}

}  // namespace

// Goes to the same path as Request below; the patch member marks it as the version check.
void NetRequestLoadGameTable::RequestCheckTableVersion(NetReqCompleteHandler<ResPacketCheckTableVersion> onComplete) {
  Send("game_data", ToJson(ReqPacketLoadGameTable{.patch = 1}), std::move(onComplete));
}

// The list is sent as it stands, so the caller must already have joined and quoted the names.
void NetRequestLoadGameTable::Request(NetReqCompleteHandler<ResPacketLoadGameTable> onComplete,
                                      const std::string& tableInfoListValue) {
  Send("game_data", ToJson(ReqPacketLoadGameTable{.data_info = tableInfoListValue}), std::move(onComplete));
}

void NetRequestResume::Request() { Send("resume"); }

// A gift that an answer lists twice is one gift, and is handed on once.
void NetRequestUserCSReward::Request(NetReqCompleteHandler<ResPacketUserCSReward> onComplete) {
  // Without a handler there is nobody to hand gifts to, and the wrapper below would throw on
  // calling an empty std::function.
  if (!onComplete) return Send<ResPacketUserCSReward>("get_user_notice");
  Send<ResPacketUserCSReward>("get_user_notice", Json::object(), [onComplete](ResPacketUserCSReward* answer) {
    if (answer) {
      // The insert fails for a number already met, so the first of each stays: 7, 9, 7 becomes 7,
      // 9. The set is new for each answer, so a gift listed again by a later request is handed on
      // again.
      std::set<int> seen;
      std::erase_if(answer->m_USER_NOTICE.user_notice,
                    [&seen](const auto& notice) { return !seen.insert(notice.nid).second; });
    }
    onComplete(answer);
  });
}

void NetRequestUserCSReward::RequestRewarded(int nid) {
  Send("read_user_notice", ToJson(ReqPackageUserCSRewarded{std::to_string(nid)}));
}

void NetRequestLevelClearRateLog::RequestLevelStart(int gid) { SendLevelLog("game_start", gid); }

void NetRequestLevelClearRateLog::RequestLevelClear(int gid) { SendLevelLog("game_end", gid); }

// Without a level number the answer is kept as text and not parsed here; the overload with one
// gets parsed records.
void NetRequestLoadGameData::Request(NetReqCompleteHandler<ResPacketTableText> onComplete) {
  SendForMapTool("load_game", ReqPacketLoadGameData{}, std::move(onComplete));
}

void NetRequestLoadGameData::Request(int reloadGid, NetReqCompleteHandler<ResPacketLoadGameData> onComplete) {
  SendForMapTool("load_game", ReqPacketLoadGameData{.gid = reloadGid}, std::move(onComplete));
}

void NetRequestLoadMapData::Request(NetReqCompleteHandler<ResPacketTableText> onComplete) {
  SendForMapTool("load_map", ReqPacketLoadMapData{}, std::move(onComplete));
}

void NetRequestLoadMapData::Request(int reloadGid, NetReqCompleteHandler<ResPacketLoadMapData> onComplete) {
  SendForMapTool("load_map", ReqPacketLoadMapData{.gid = reloadGid}, std::move(onComplete));
}

void NetRequestSaveGameData::Request(const ReqPacketSaveGameData& request,
                                     NetReqCompleteHandler<ResPacketSaveGameData> onComplete) {
  SendForMapTool("save_game", request, std::move(onComplete));
}

void NetRequestSaveMapData::Request(const ReqPacketSaveMapData& request,
                                    NetReqCompleteHandler<ResPacketSaveMapData> onComplete) {
  SendForMapTool("save_map", request, std::move(onComplete));
}

// Shares its path and answer type with Request above; only the request record tells the two apart.
void NetRequestSaveMapData::RequestClearAllMap(const ReqPacketClearAllMapData& request,
                                               NetReqCompleteHandler<ResPacketSaveMapData> onComplete) {
  SendForMapTool("save_map", request, std::move(onComplete));
}

}  // namespace plosk
