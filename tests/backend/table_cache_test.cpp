#include "backend/table_cache.hpp"

#include <gmock/gmock.h>

#include <regex>

namespace plosk {
namespace {

namespace fs = std::filesystem;

class TableCacheTest : public testing::Test {
 protected:
  TableCacheTest() {
    for (const char* name : {"tables", "levels"}) fs::copy(Path("content") / name, content.path / name);
  }

  // The moves of each level, as the table that is sent gives them.
  std::map<int, int> Moves() {
    std::map<int, int> moves;
    for (const Json& row : Json::parse(*cache.RowsText(kLevelTable))) moves[row["gid"]] = row["move_count"];
    return moves;
  }

  // The text of a level's file, given other moves: three digits, so that its size changes too, which tells the file
  // apart from the one read even within the clock's tick.
  std::string WithMoves(int gid, int moves) const {
    return std::regex_replace(ReadFile(sources.LevelPath(gid)).value(), std::regex(R"("moves": \d+)"),
                              fmt::format(R"("moves": {})", moves));
  }

  TemporaryFolder content;
  TableSources sources{content.path};
  backend::TableCache cache{content.path};
};

// A designer's editor may write the file in place or write a copy beside it and rename that over it.
TEST_F(TableCacheTest, AChangedAddedOrRemovedLevelShowsInTheNextTable) {
  const struct {
    const char* change;
    std::function<void()> make;
    std::function<void(std::map<int, int>&)> expect;
  } cases[] = {
      {"written in place", [&] { WriteFile(sources.LevelPath(5), WithMoves(5, 141)); },
       [](auto& moves) { moves[5] = 141; }},
      {"renamed over",
       [&] {
         WriteFile(content.path / "levels/.006.json.swp", WithMoves(6, 142));
         fs::rename(content.path / "levels/.006.json.swp", sources.LevelPath(6));
       },
       [](auto& moves) { moves[6] = 142; }},
      {"added", [&] { fs::copy_file(sources.LevelPath(10), sources.LevelPath(121)); },
       [](auto& moves) { moves[121] = moves[10]; }},
      {"removed", [&] { fs::remove(sources.LevelPath(7)); }, [](auto& moves) { moves.erase(7); }},
      // Listed but gone by the time it is read, as a file removed in the middle of a request is.
      {"left a link to nothing",
       [&] {
         fs::remove(sources.LevelPath(8));
         fs::create_symlink("gone.json", sources.LevelPath(8));
       },
       [](auto& moves) { moves.erase(8); }},
  };
  for (const auto& [change, make, expect] : cases) {
    std::map<int, int> expected = Moves();
    make();
    expect(expected);
    EXPECT_EQ(Moves(), expected) << change;
  }
}

// A request that finds nothing changed builds nothing, and a change to one level leaves the others' files unread: a
// file damaged behind the same time and size would fail the table if it were parsed again.
TEST_F(TableCacheTest, OnlyAChangeBuildsATableAgainAndOnlyTheChangedFileIsParsed) {
  const std::map<int, int> before = Moves();
  const size_t digest = cache.Digest(kLevelTable);
  const int builds = cache.Builds();
  EXPECT_EQ(Moves(), before);
  EXPECT_EQ(cache.Digest(kLevelTable), digest);
  EXPECT_EQ(cache.Builds(), builds);

  const Path file = sources.LevelPath(1);
  const auto time = fs::last_write_time(file);
  WriteFile(file, std::string(ReadFile(file).value().size(), ' '));
  fs::last_write_time(file, time);
  WriteFile(sources.LevelPath(2), WithMoves(2, 143));
  std::map<int, int> expected = before;
  expected[2] = 143;
  EXPECT_EQ(Moves(), expected);
  EXPECT_NE(cache.Digest(kLevelTable), digest);
  EXPECT_EQ(cache.Builds(), builds + 1);
}

}  // namespace
}  // namespace plosk
