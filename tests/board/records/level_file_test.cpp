/*
 * A level is written as text meant for editing by hand and parsed again. Sample supplies one small
 * level, which the tests compare as text, send through a full round trip, or spoil in one place to
 * see it refused.
 */
#include "board/records/text/level_file.hpp"

#include <gmock/gmock.h>

#include "board/records/map_data.hpp"
#include "engine/core/strings.hpp"

namespace plosk {
namespace {

LevelFile Sample() {
  MapData level;
  level.gid = 7;
  level.listBoardData[0].slots(0, 8) = false;
  level.listBoardData[0].SetChip(1, 8, ChipType::HBomb, 2);
  return {level.ToRecord(), level.ToBoardRecords()};
}

TEST(LevelFile, ShowsAlignedRowsTopFirst) {
  // The columns are padded to their widest cell: N2H takes three characters, so the R below it is
  // followed by two more spaces.
  EXPECT_THAT(Sample().Format(), testing::HasSubstr(R"("rows": [
        ". N2H R R R R R R R",
        "R R   R R R R R R R",)"));
}

TEST(LevelFile, KeepsEveryMemberOfTheRecords) {
  LevelFile file = Sample();
  // The numbers all differ, so two members swapped in writing or reading would show. The gid is 7
  // because Parse is given that number.
  file.level = {"b", 1, "N1:2", 9, 7, 3, "Direction:4", 5, 6, 8, 10, 11, 12};
  file.boards.push_back({file.boards[0].board_data, "drop", "", 7, "param", 2, "moving", "", "rotation"});
  EXPECT_EQ(LevelFile::Parse(file.Format(), 7), file);
}

TEST(LevelFile, SlipsOfTheHandAreRefused) {
  const std::pair<const char*, const char*> slips[] = {{"Score", "Scroe"},
                                                       {"\"moves\": 30", "\"moves\": \"30\""},
                                                       {"\"moves\": 30,", "\"moves\": 30, \"colect\": \"N1:5\","},
                                                       {"\"rows\"", "\"colors\": \"1\", \"rows\""},
                                                       {"3000, ", ""},
                                                       {". N2H", "N2H"},
                                                       {"\". N2H R R R R R R R\",", ""},
                                                       {"}", ""}};
  // A pattern that no longer occurs in the text would leave it sound, nothing would be thrown, and
  // the test would fail. Dropping ". " leaves a row of eight cells.
  for (const auto& [right, wrong] : slips) {
    EXPECT_THROW(LevelFile::Parse(ReplaceAll(Sample().Format(), right, wrong), 7), LevelFormatError) << wrong;
  }
}

}  // namespace
}  // namespace plosk
