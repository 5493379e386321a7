// What the game tells the server about a player, and the gifts that support has for them.

#include <ctime>
#include <set>

#include "backend/endpoints/endpoints.hpp"
#include "playerdata/records/answer_records.hpp"

namespace plosk::backend {
namespace {

using Notice = PackageDataUserCSRewardData;

constexpr std::string_view kNoticesFile = "notices.json";
// The only record of the gifts already given: a damaged one fails the requests that read it, as reading it as empty
// would give them all again.
constexpr std::string_view kConfirmedFile = "confirmed_notices.json";
constexpr std::string_view kLevelLogFile = "levels.jsonl";

const PacketDataBase kSuccess{.result = "success"};

// The file is read afresh for every call; without one there are no notices.
std::vector<Notice> AllNotices(const Routes& routes) {
  return FromJsonText<std::vector<Notice>>(ReadFile(routes.content / kNoticesFile).value_or("[]"));
}

Json UnreadNotices(const Routes& routes, const Request& request) {
  // The state maps a device's id to the nids it has confirmed. A device that is not in it gets the
  // empty set, so every notice is still unread for it.
  const auto confirmed =
      routes.LoadState(kConfirmedFile, Routes::OnDamage::Refuse).value(request.Text("device_id"), std::set<int>());
  std::vector<Notice> notices = AllNotices(routes);
  std::erase_if(notices, [&](const Notice& notice) { return confirmed.contains(notice.nid); });
  return ToJson(ResPacketUserCSReward{{}, {kSuccess, notices}});
}

Json ConfirmNotice(const Routes& routes, const Request& request) {
  const int nid = request.Int("nid");
  // A nid that the notices file lacks is refused before the state is read, so a notice taken out
  // of the file can no longer be confirmed.
  if (std::ranges::count(AllNotices(routes), nid, &Notice::nid) == 0) throw BadRequest("no such notice");
  Json confirmed = routes.LoadState(kConfirmedFile, Routes::OnDamage::Refuse);
  // For a new device the index makes a null member, which push_back turns into a list. Confirming
  // again adds the nid once more, which the set in UnreadNotices absorbs.
  confirmed[request.Text("device_id")].push_back(nid);
  routes.SaveState(kConfirmedFile, confirmed);
  return Json::object();
}

Json RecordPlay(const Routes& routes, std::string_view command, const Request& request) {
  const int gid = request.Int("gid");
  const int usedMoves = request.Int("used_move");
  const std::string& device = request.Text("device_id");
  routes.AppendLog(kLevelLogFile, {{"time", std::time(nullptr)},
                                   {"event", command},
                                   {"device_id", device},
                                   {"gid", gid},
                                   {"used_move", usedMoves}});
  return ToJson(ResPacketLanguage{{}, {kSuccess}});
}

}  // namespace

void AddPlayerEndpoints(Routes& routes) {
  routes.AddCommand("resume", [](const Request&) { return Json::object(); });
  routes.AddCommand("get_user_notice", std::bind_front(UnreadNotices, std::cref(routes)));
  routes.AddCommand("read_user_notice", std::bind_front(ConfirmNotice, std::cref(routes)));
  // bind_front copies the view, not its characters; these are literals, so they outlast the
  // handlers. The name becomes "event", which tells the lines in the shared log apart.
  for (std::string_view command : {"game_start", "game_end"}) {
    routes.AddCommand(command, std::bind_front(RecordPlay, std::cref(routes), command));
  }
}

}  // namespace plosk::backend
