// Whatever a game server answers to a command, the client reads it, or passes over it, and carries on. What the game
// does with an answer's tables and levels runs too, since that is where a strange answer would do harm.
//
// The first byte chooses the command, and whether the answer comes gzip-compressed: as the fuzzer wrote it, to try
// the unpacking, or packed here, to try what lies behind it. The editor's whole tables come as two answers, which the
// rest holds one after the other, split at the first form feed.

#include <ranges>

#include "apply_tables.hpp"
#include "board/records/map_data.hpp"
#include "board/records/text/level_text.hpp"
#include "editor/server_level_tables.hpp"
#include "fuzz_engine.hpp"
#include "playerdata/records/encodings.hpp"
#include "playerdata/server/web_command.hpp"
#include "playerdata/tables/local_data_manager.hpp"
#include "playerdata/tables/table_check.hpp"

namespace plosk {
namespace {

constexpr uint8_t kZipAsGiven = 0x40;
constexpr uint8_t kZipHere = 0x80;

void Apply(const ResPacketCheckTableVersion& answer) {
  LocalDataManager::SaveTableVersion(answer);
  LocalDataManager::GetTableVersion();
}

// Only an answer that passes the checks is applied, as in the game.
void Apply(const ResPacketLoadGameTable& answer) {
  if (!TableCheck::RefusalOf(answer)) fuzz::ApplyTables(answer);
}

// As the editor takes them in.
void Apply(const ResPacketLoadGameData& answer) {
  if (answer.game) MapData::ReceiveServerGameData(*answer.game);
}

void Apply(const ResPacketLoadMapData& answer) {
  if (answer.map) MapData::ReceiveServerMapData(*answer.map);
}

void Apply(const ResPacketBase&) {}

// Whether the fuzzer's text is gzip-compressed before it arrives, and whether the request asked for that.
struct Delivery {
  bool zipHere = false, zipped = false;

  std::string Body(std::string_view text) const { return zipHere ? Gzip(text) : std::string(text); }
};

template <class Answer>
void Arrive(std::string_view command, std::string_view text, Delivery delivery, NetReqCompleteHandler<Answer> handler) {
  WebCommand<Answer> sent(std::string(command), Json::object(), std::move(handler));
  sent.common.zip = delivery.zipped;
  sent.Complete(delivery.Body(text));
}

template <class Answer>
void Receive(std::string_view command, std::string_view text, Delivery delivery) {
  Arrive<Answer>(command, text, delivery, [](const Answer* answer) {
    if (answer) Apply(*answer);
  });
}

// As the editor opens a level, in whose place one that does not read opens empty, and writes it out as it saves.
void Open(int gid) {
  MapData level;
  try {
    level = MapData::IsListed(gid) ? MapData(gid) : MapData();
  } catch (const LevelFormatError&) {
    level.MapToolReset();
  }
  level.ToRecord();
  for (const MapBoardData& board : level.listBoardData) board.ToRecord(gid, 1, level.target);
}

// Opening every level of a long table would tell no more than the first few.
constexpr size_t kLevelsOpened = 8;

void ReceiveEditorTables(std::string_view, std::string_view text, Delivery delivery) {
  const size_t split = std::min(text.find('\f'), text.size());
  const auto tables = std::make_shared<ServerLevelTables>();
  // Only answers without an error are read on, as in the editor.
  int arrived = 0;
  const auto take = [&arrived](ResPacketTableText& table) {
    return [&arrived, &table](ResPacketTableText* answer) {
      if (!answer || answer->message) return;
      table = std::move(*answer);
      ++arrived;
    };
  };
  Arrive<ResPacketTableText>("load_game", text.substr(0, split), delivery, take(tables->levels));
  Arrive<ResPacketTableText>("load_map", text.substr(std::min(split + 1, text.size())), delivery, take(tables->boards));
  if (arrived < 2) return;
  LevelRows levels, boards;
  try {
    levels = ServerTableRows(tables->levels, kLevelTable.name);
    boards = ServerTableRows(tables->boards, kMapTable.name);
  } catch (const RecordError&) {
    return;
  }
  ListServerLevels(tables, levels, boards);
  MapData::LevelCount();
  for (const auto& [gid, row] : levels | std::views::take(kLevelsOpened)) Open(gid);
}

using Reader = void (*)(std::string_view, std::string_view, Delivery);

constexpr std::pair<std::string_view, Reader> kCommands[] = {
    {"game_data", Receive<ResPacketCheckTableVersion>},
    {"game_data", Receive<ResPacketLoadGameTable>},
    {"get_user_notice", Receive<ResPacketUserCSReward>},
    {"game_start", Receive<ResPacketLanguage>},
    {"load_game", Receive<ResPacketLoadGameData>},
    {"load_map", Receive<ResPacketLoadMapData>},
    {"save_game", Receive<ResPacketSaveGameData>},
    {"resume", Receive<ResPacketBase>},
    {"load_game", ReceiveEditorTables},
};

}  // namespace
}  // namespace plosk

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace plosk;
  fuzz::TheEngine();
  std::string_view input = fuzz::Text(data, size);
  const uint8_t choice = fuzz::TakeChoice(input);
  const auto& [command, read] = kCommands[(choice & ~(kZipAsGiven | kZipHere)) % std::size(kCommands)];
  const bool zipHere = choice & kZipHere;
  read(command, input, {.zipHere = zipHere, .zipped = zipHere || (choice & kZipAsGiven)});
  return 0;
}
