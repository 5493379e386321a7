// Whatever a game server answers to a command, the client reads it, or passes over it, and carries on. What the game
// does with an answer's tables and levels runs too, since that is where a strange answer would do harm.
//
// The first byte chooses the command, and whether the answer comes gzip-compressed: as the fuzzer wrote it, to try
// the unpacking, or packed here, to try what lies behind it.

#include "apply_tables.hpp"
#include "board/records/map_data.hpp"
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

template <class Answer>
void Receive(std::string_view command, const std::string& body, bool zipped) {
  auto handler = [](const Answer* answer) {
    if (answer) Apply(*answer);
  };
  WebCommand<Answer> sent(std::string(command), Json::object(), handler);
  sent.common.zip = zipped;
  sent.Complete(body);
}

using Reader = void (*)(std::string_view, const std::string&, bool);

constexpr std::pair<std::string_view, Reader> kCommands[] = {
    {"game_data", Receive<ResPacketCheckTableVersion>},  {"game_data", Receive<ResPacketLoadGameTable>},
    {"get_user_notice", Receive<ResPacketUserCSReward>}, {"game_start", Receive<ResPacketLanguage>},
    {"load_game", Receive<ResPacketLoadGameData>},       {"load_map", Receive<ResPacketLoadMapData>},
    {"save_game", Receive<ResPacketSaveGameData>},       {"resume", Receive<ResPacketBase>},
};

}  // namespace
}  // namespace plosk

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace plosk;
  fuzz::TheEngine();
  std::string_view input = fuzz::Text(data, size);
  const uint8_t choice = fuzz::TakeChoice(input);
  const auto& [command, read] = kCommands[choice % std::size(kCommands)];
  const bool zipHere = choice & kZipHere;
  read(command, zipHere ? Gzip(input) : std::string(input), zipHere || (choice & kZipAsGiven));
  return 0;
}
