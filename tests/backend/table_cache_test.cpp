#include "backend/table_cache.hpp"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <regex>
#include <thread>

namespace plosk {
namespace {

namespace fs = std::filesystem;

class TableCacheTest : public testing::Test {
 protected:
  TableCacheTest() {
    for (const char* name : {"tables", "levels"}) fs::copy(Path("content") / name, content.path / name);
  }

  // The moves of each level, as the table that is sent gives them.
  std::map<int, int> Moves() { return Moves(cache); }
  static std::map<int, int> Moves(backend::TableCache& from) {
    std::map<int, int> moves;
    for (const Json& row : Json::parse(*from.RowsText(kLevelTable))) moves[row["gid"]] = row["move_count"];
    return moves;
  }

  // The text of a level's file, given other moves: with three digits its size changes too.
  std::string WithMoves(int gid, int moves) const {
    return std::regex_replace(ReadFile(sources.LevelPath(gid)).value(), std::regex(R"("moves": \d+)"),
                              fmt::format(R"("moves": {})", moves));
  }

  // Replaces a level's file by one of the same size in the way given, with the time of the file it replaces, as a copy
  // that keeps times does.
  void ReplaceKeepingSizeAndTime(int gid, int moves, const std::function<void(const Path&)>& replace) {
    const Path file = sources.LevelPath(gid);
    const auto time = fs::last_write_time(file);
    const Path copy = content.path / "copy.json";
    WriteFile(copy, WithMoves(gid, moves));
    ASSERT_EQ(fs::file_size(copy), fs::file_size(file));
    fs::last_write_time(copy, time);
    // Where the system keeps times to its clock's tick, a change within the tick of the last read looks like none.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    replace(copy);
    fs::last_write_time(file, time);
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
      {"copied over, keeping its size and time",
       [&] {
         ReplaceKeepingSizeAndTime(9, 43, [&](const Path& copy) {
           fs::copy_file(copy, sources.LevelPath(9), fs::copy_options::overwrite_existing);
         });
       },
       [](auto& moves) { moves[9] = 43; }},
      {"renamed over, keeping its size and time",
       [&] { ReplaceKeepingSizeAndTime(4, 44, [&](const Path& copy) { fs::rename(copy, sources.LevelPath(4)); }); },
       [](auto& moves) { moves[4] = 44; }},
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

// Levels put in place as a release is, by pointing a link at another folder: the changes made there show too.
TEST_F(TableCacheTest, ALevelsFolderPointedElsewhereIsWatchedThere) {
  const Path levels = content.path / "levels";
  fs::rename(levels, content.path / "first");
  fs::copy(content.path / "first", content.path / "second");
  fs::create_symlink("first", levels);
  const std::map<int, int> before = Moves();
  fs::create_symlink("second", content.path / "levels.next");
  fs::rename(content.path / "levels.next", levels);
  const int builds = cache.Builds();
  EXPECT_EQ(Moves(), before);
  EXPECT_EQ(Moves(), before);
  // The change is told once, and the watch is at once of the new folder.
  EXPECT_EQ(cache.Builds(), builds + 1);
  WriteFile(sources.LevelPath(5), WithMoves(5, 141));
  EXPECT_EQ(Moves().at(5), 141);
}

// The same for the whole content folder.
TEST_F(TableCacheTest, AContentFolderPointedElsewhereIsWatchedThere) {
  for (const char* release : {"first", "second"}) {
    fs::create_directory(content.path / release);
    for (const char* name : {"tables", "levels"}) fs::copy(content.path / name, content.path / release / name);
  }
  const Path linked = content.path / "content";
  fs::create_symlink("first", linked);
  backend::TableCache linkedCache(linked);
  const std::map<int, int> before = Moves(linkedCache);
  fs::create_symlink("second", content.path / "content.next");
  fs::rename(content.path / "content.next", linked);
  const int repointed = linkedCache.Builds();
  EXPECT_EQ(Moves(linkedCache), before);
  EXPECT_EQ(Moves(linkedCache), before);
  EXPECT_EQ(linkedCache.Builds(), repointed + 1);
  // What else comes and goes beside it is no change.
  const int builds = linkedCache.Builds();
  WriteFile(content.path / "notes.txt", "");
  fs::remove(content.path / "notes.txt");
  EXPECT_EQ(Moves(linkedCache), before);
  EXPECT_EQ(linkedCache.Builds(), builds);
  WriteFile(linked / "levels/005.json", WithMoves(5, 141));
  EXPECT_EQ(Moves(linkedCache).at(5), 141);
}

// A request that finds nothing changed builds nothing, and a change parses only the changed level again.
TEST_F(TableCacheTest, OnlyAChangeBuildsATableAgain) {
  const std::map<int, int> before = Moves();
  const size_t digest = cache.Digest(kLevelTable);
  const int builds = cache.Builds();
  EXPECT_EQ(Moves(), before);
  EXPECT_EQ(cache.Digest(kLevelTable), digest);
  EXPECT_EQ(cache.Builds(), builds);

  const int parses = TableSources::LevelParses();
  WriteFile(sources.LevelPath(2), WithMoves(2, 143));
  std::map<int, int> expected = before;
  expected[2] = 143;
  EXPECT_EQ(Moves(), expected);
  EXPECT_EQ(TableSources::LevelParses(), parses + 1);
  EXPECT_NE(cache.Digest(kLevelTable), digest);
  EXPECT_EQ(cache.Builds(), builds + 1);
}

// A write in place of the same size can leave the file's times as they were: one within the clock's tick of its last
// change, or one through a mapping after the first, as here. So a file changed just before it was read is read again
// the next time, and parsed again only if its text differs.
TEST_F(TableCacheTest, AFileChangedAsItWasReadIsReadAgain) {
  const Path file = sources.LevelPath(3);
  WriteFile(file, WithMoves(3, 41));
  const std::string changed = WithMoves(3, 42);
  ASSERT_EQ(changed.size(), fs::file_size(file));
  const int descriptor = open(file.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(descriptor, 0);
  void* mapped = mmap(nullptr, changed.size(), PROT_READ | PROT_WRITE, MAP_SHARED, descriptor, 0);
  ASSERT_NE(mapped, MAP_FAILED);
  auto* bytes = static_cast<char*>(mapped);
  bytes[0] = changed[0];  // The first write through the mapping moves the file's times, and the next ones do not.
  // Set ahead, so that they are not safely older than the look however slowly this runs.
  const timespec ahead[2] = {{.tv_sec = 0, .tv_nsec = UTIME_OMIT}, {.tv_sec = time(nullptr) + 3600, .tv_nsec = 0}};
  ASSERT_EQ(futimens(descriptor, ahead), 0);

  EXPECT_EQ(sources.ReadLevel(3)->level.move_count, 41);
  const int parses = TableSources::LevelParses();
  EXPECT_EQ(sources.ReadLevel(3)->level.move_count, 41);
  EXPECT_EQ(TableSources::LevelParses(), parses);
  std::ranges::copy(changed, bytes);
  EXPECT_EQ(sources.ReadLevel(3)->level.move_count, 42);
  EXPECT_EQ(TableSources::LevelParses(), parses + 1);
  munmap(mapped, changed.size());
  close(descriptor);
}

// An editor that makes and removes levels must leave a long-running backend no bigger: a level whose file is gone is
// let go at the next table, or at a read of it alone.
TEST_F(TableCacheTest, ALevelWhoseFileIsGoneIsLetGo) {
  const size_t levels = Moves().size();
  EXPECT_EQ(sources.KeptLevels(), levels);
  fs::remove(sources.LevelPath(7));
  EXPECT_EQ(Moves().size(), levels - 1);
  EXPECT_EQ(sources.KeptLevels(), levels - 1);
  fs::remove(sources.LevelPath(8));
  EXPECT_FALSE(sources.ReadLevel(8));
  EXPECT_EQ(sources.KeptLevels(), levels - 2);
}

}  // namespace
}  // namespace plosk
