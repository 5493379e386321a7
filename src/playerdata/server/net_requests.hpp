#pragma once

#include <string>
#include <vector>

#include "playerdata/server/web_command.hpp"

// The commands of the game server. The game's callbacks do not run when a command is lost on the way.
namespace plosk {

namespace NetRequestLoadGameTable {
void RequestCheckTableVersion(NetReqCompleteHandler<ResPacketCheckTableVersion> onComplete);
void Request(NetReqCompleteHandler<ResPacketLoadGameTable> onComplete, const std::string& tableInfoListValue);
}  // namespace NetRequestLoadGameTable

namespace NetRequestResume {
void Request();
}  // namespace NetRequestResume

// Gifts from customer support, and the confirmation that one has been granted.
namespace NetRequestUserCSReward {
void Request(NetReqCompleteHandler<ResPacketUserCSReward> onComplete);
void RequestRewarded(int nid);
}  // namespace NetRequestUserCSReward

namespace NetRequestLevelClearRateLog {
void RequestLevelStart(int gid);
void RequestLevelClear(int gid);
}  // namespace NetRequestLevelClearRateLog

// The editor's commands always call back: with null when there is no readable answer, and with the answer's `message`
// set when the server refused.

namespace NetRequestLoadGameData {
void Request(NetReqCompleteHandler<ResPacketTableText> onComplete);
void Request(int reloadGid, NetReqCompleteHandler<ResPacketLoadGameData> onComplete);
}  // namespace NetRequestLoadGameData

namespace NetRequestLoadMapData {
void Request(NetReqCompleteHandler<ResPacketTableText> onComplete);
void Request(int reloadGid, NetReqCompleteHandler<ResPacketLoadMapData> onComplete);
}  // namespace NetRequestLoadMapData

namespace NetRequestSaveGameData {
void Request(const ReqPacketSaveGameData& request, NetReqCompleteHandler<ResPacketSaveGameData> onComplete);
}  // namespace NetRequestSaveGameData

namespace NetRequestSaveMapData {
void Request(const ReqPacketSaveMapData& request, NetReqCompleteHandler<ResPacketSaveMapData> onComplete);
void RequestClearAllMap(const ReqPacketClearAllMapData& request,
                        NetReqCompleteHandler<ResPacketSaveMapData> onComplete);
}  // namespace NetRequestSaveMapData

}  // namespace plosk
