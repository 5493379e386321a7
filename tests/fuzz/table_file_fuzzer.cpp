// A table file in the data folder is whatever the disk hands back: reading it must never fail in any other way than
// by falling back to the built-in copy.
//
// The first byte chooses the file and whether the rest is the stored text itself or the plain JSON, enciphered here
// with the game's key so that the fuzzer can reach what lies behind the cipher.

#include "apply_tables.hpp"
#include "engine/services/settings.hpp"
#include "fuzz_engine.hpp"
#include "playerdata/records/data_encryption.hpp"
#include "playerdata/tables/local_data_manager.hpp"

namespace plosk {
namespace {

constexpr uint8_t kStoredAsIs = 0x80;

std::string_view FileName(uint8_t choice) {
  const size_t index = choice % (kServerTables.size() + 1);
  return index < kServerTables.size() ? kServerTables[index].fileName : kTableVersionFile;
}

void ReadBack(std::string_view fileName) {
  if (fileName == kTableVersionFile) {
    LocalDataManager::SaveTableVersion(LocalDataManager::GetTableVersion());
    return;
  }
  const ServerTable& table = *std::ranges::find(kServerTables, fileName, &ServerTable::fileName);
  LocalDataManager::ExistLocalTableFile(table.name);
  ResPacketLoadGameTable tables;
  LocalDataManager::ReadTable(table, tables);
  fuzz::ApplyTables(tables);
  // At start the level tables are only split into levels, and a level is read as it is asked for.
  MapData::ReceiveUnreadTables(LocalDataManager::ReadUnreadLevels);
  for (int gid = 1; gid <= 3; ++gid) MapData::LoadForPlay(gid);
}

}  // namespace
}  // namespace plosk

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace plosk;
  const Engine& engine = fuzz::TheEngine();
  std::string_view input = fuzz::Text(data, size);
  const uint8_t choice = fuzz::TakeChoice(input);
  const std::string_view fileName = FileName(choice);
  const std::string stored = choice & kStoredAsIs
                                 ? std::string(input)
                                 : DataEncryption(Settings().String("server.tableKey")).EncryptString(input);
  WriteFile(engine.DataFolder() / fileName, stored);
  ReadBack(fileName);
  return 0;
}
