/*
 * Drives a preferences store through real files: values are set and saved, then read back through
 * another Preferences on the same path, so the checks see what reached the disk and not what the
 * first object holds in memory. The fixture gives each test a fresh folder. Later tests put the
 * file through a killed writer, damage, foreign contents, a folder closed to writing and a full
 * disk, then compare its bytes or values. A log record opened beforehand shows that a bad file, or
 * a whole run of failed saves, gives a single error.
 */
#include "engine/services/preferences.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/log_record.hpp"
#include "support/other_user.hpp"

namespace plosk {
namespace {

struct PreferencesTest : testing::Test {
  TemporaryFolder folder;
  Path file = folder.path / "profile" / "prefs.db";
};

TEST_F(PreferencesTest, OnlyWhatWasSavedComesBackWithItsType) {
  // The length is passed because the text holds a zero byte, which would otherwise end it after
  // "12". The quote and the byte 0xff, which is not valid UTF-8, must come back as well.
  const std::string oddText("12\0'\xff", 5);
  {
    Preferences prefs(file);
    prefs.SetInt("wiped", 1);
    prefs.Save();
    // Follows a save, so "wiped" has to go from the file and not only from memory.
    prefs.DeleteAll();
    prefs.SetInt("coins", -7);
    prefs.SetFloat("volume", 1);
    prefs.SetString("odd", oddText);
    prefs.SetString("digits", "12");
    prefs.SetInt("deleted", 1);
    prefs.Save();
    prefs.DeleteKey("deleted");
    prefs.Save();
    // Left unsaved when the store closes, so the reopened one must still give -7.
    prefs.SetInt("coins", 100);
  }
  const Preferences prefs(file);
  EXPECT_EQ(prefs.GetInt("coins"), -7);
  EXPECT_EQ(prefs.GetFloat("volume"), 1);
  EXPECT_EQ(prefs.GetString("odd"), oddText);
  EXPECT_EQ(prefs.Get("digits"), "12");
  // Text is not converted to a number: "12" read as an int gives the fallback, 5.
  EXPECT_EQ(prefs.GetInt("digits", 5), 5);
  EXPECT_FALSE(prefs.HasKey("wiped") || prefs.HasKey("deleted"));
}

TEST_F(PreferencesTest, TheOutermostBatchMakesTheSave) {
  Preferences prefs(file);
  {
    const Preferences::Batch outer(prefs);
    {
      const Preferences::Batch inner(prefs);
      prefs.SetInt("coins", 5);
      prefs.Save();
    }
    // A separate store looks at the file itself: the inner batch has ended and Save was called,
    // yet nothing is written until the outer batch ends.
    EXPECT_FALSE(Preferences(file).HasKey("coins"));
  }
  EXPECT_EQ(Preferences(file).GetInt("coins"), 5);
}

// Saves ever higher numbers under two keys far apart, and reports each completed save.
[[noreturn]] void SaveUntilKilled(const Path& file, int report) {
  Preferences prefs(file);
  for (int count = prefs.GetInt("a") + 1;; ++count) {
    prefs.SetInt("a", count);
    // Some 20,000 bytes stand between "a" and "z", so a save torn halfway would leave the two
    // unequal. The length changes with each count, so this value is new in every save as well.
    prefs.SetString("m", std::string(20'000 + count % 7, 'x'));
    prefs.SetInt("z", count);
    prefs.Save();
    // Sent only after Save returns, so a number in the pipe stands for a completed save.
    if (write(report, &count, sizeof count) < 0) _exit(1);
  }
}

TEST_F(PreferencesTest, AKillAtAnyMomentLeavesTheLastSaveWhole) {
  for (int round = 0; round < 12; ++round) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveUntilKilled(file, pipeEnds[1]);
    // With the parent's copy of the writing end left open, the reads after the kill would never
    // come to the end of the pipe.
    close(pipeEnds[1]);
    int saved = 0;
    const auto readReport = [&] { return read(pipeEnds[0], &saved, sizeof saved) > 0; };
    EXPECT_TRUE(readReport());
    // Moves the kill from 0 to 7.7 milliseconds after the first report, over twelve rounds on the
    // same file.
    usleep(round * 700);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (readReport()) continue;
    close(pipeEnds[0]);

    const Preferences prefs(file);
    // May be higher than the last report, as the kill can fall between a save and its report;
    // lower would mean a lost save.
    EXPECT_GE(prefs.GetInt("a"), saved);
    EXPECT_EQ(prefs.GetInt("a"), prefs.GetInt("z"));
  }
}

TEST_F(PreferencesTest, ADamagedStoreIsSetAsideUntouched) {
  {
    Preferences prefs(file);
    // Enough keys to carry the file well past byte 8192, where the third case overwrites 4096
    // bytes and leaves the beginning sound.
    for (int i = 0; i < 2000; ++i) prefs.SetInt(fmt::format("level{}", i), i);
    prefs.Save();
  }
  const std::string sound = ReadFile(file).value();
  const std::pair<const char*, std::string> kCases[] = {
      {".damaged", "this is no database, but it is long enough"},
      {".damaged2", sound.substr(0, sound.size() / 2)},
      {".damaged3", std::string(sound).replace(8192, 4096, 4096, 'x')}};
  for (const auto& [suffix, damaged] : kCases) {
    WriteFile(file, damaged);
    const LogRecord log;
    Preferences prefs(file);
    EXPECT_EQ(log.levels, std::vector{LogLevel::Error}) << suffix;
    EXPECT_FALSE(prefs.HasKey("level1"));
    prefs.SetInt("coins", 1);
    prefs.Save();
    EXPECT_EQ(Preferences(file).GetInt("coins"), 1);
  }
  // Compared after all the rounds, so a later copy that replaced an earlier one would show.
  for (const auto& [suffix, damaged] : kCases) EXPECT_TRUE(ReadFile(file.string() + suffix) == damaged) << suffix;
}

// A file that holds more than the game's table runs whatever it holds at each read or save: a view in the table's
// place could as well give endless rows, and a trigger grow the file at every save.
TEST_F(PreferencesTest, AStoreThatHoldsMoreThanItsTableIsNotReadAndIsSetAsideUntouched) {
  constexpr std::pair<const char*, const char*> kCases[] = {
      {"a view", R"(
        CREATE TABLE kept (key TEXT, value);
        CREATE VIEW preferences AS SELECT 'coins' AS key, 5 AS value;
        CREATE TRIGGER put INSTEAD OF INSERT ON preferences BEGIN INSERT INTO kept VALUES (new.key, new.value); END;
        CREATE TRIGGER cut INSTEAD OF DELETE ON preferences BEGIN DELETE FROM kept WHERE key = old.key; END;)"},
      {"a trigger", R"(
        CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;
        INSERT INTO preferences VALUES ('coins', 5);
        CREATE TABLE grown (x);
        CREATE TRIGGER grow AFTER INSERT ON preferences BEGIN INSERT INTO grown VALUES (zeroblob(4096)); END;)"},
      {"a constraint that its check works out", R"(
        CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;
        INSERT INTO preferences VALUES ('coins', 5);
        CREATE TABLE heavy (x CHECK (length(hex(zeroblob(20000000))) > 0));
        INSERT INTO heavy VALUES (1);)"},
  };
  std::filesystem::create_directories(file.parent_path());
  for (const auto& [what, schema] : kCases) {
    // Frees the name, so this round's file is set aside as ".damaged" again and not under a
    // numbered suffix.
    RemovePath(file.string() + ".damaged");
    sqlite3* made = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &made), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(made, schema, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(made);
    sqlite3_close(made);
    const std::string hostile = ReadFile(file).value();
    {
      // Read where nothing may be written, it is not read either.
      const ReadOnlyFolder readOnly(folder.path, file.parent_path());
      EXPECT_TRUE(InChildWithoutRoot([&] { return !Preferences(file).HasKey("coins"); })) << what;
    }
    EXPECT_TRUE(ReadFile(file) == hostile) << what;
    {
      const LogRecord log;
      // Resets SQLite's peak to its present use. Working out the third case's constraint would
      // take 20,000,000 zero bytes and twice as many hex digits, far over the 8 MiB allowed below.
      sqlite3_memory_highwater(1);
      Preferences prefs(file);
      // Whatever the file holds, none of it was worked out.
      EXPECT_LT(sqlite3_memory_highwater(0), 8 << 20) << what;
      EXPECT_EQ(log.levels, std::vector{LogLevel::Error}) << what;
      EXPECT_FALSE(prefs.HasKey("coins")) << what;
      prefs.SetInt("coins", 1);
      prefs.Save();
    }
    EXPECT_EQ(Preferences(file).GetInt("coins"), 1) << what;
    EXPECT_TRUE(ReadFile(file.string() + ".damaged") == hostile) << what;
    RemovePath(file);
  }
}

TEST_F(PreferencesTest, AFolderThatCannotBeWrittenToIsReadAndLeftAsItWas) {
  {
    Preferences prefs(file);
    prefs.SetInt("coins", 120);
    prefs.Save();
  }
  const std::string before = ReadFile(file).value();
  {
    const ReadOnlyFolder readOnly(folder.path, file.parent_path());
    EXPECT_TRUE(InChildWithoutRoot([&] {
      Preferences prefs(file);
      const bool wasRead = prefs.GetInt("coins") == 120 && !prefs.AreSavesKept();
      prefs.SetInt("coins", 5);
      prefs.Save();
      // The new value lives in memory alone: this store gives 5 while a fresh one still reads 120.
      return wasRead && prefs.GetInt("coins") == 5 && Preferences(file).GetInt("coins") == 120;
    }));
  }
  EXPECT_TRUE(ReadFile(file) == before);
  EXPECT_EQ(Preferences(file).GetInt("coins"), 120);
}

TEST_F(PreferencesTest, SavesThatFailSayItOnceAndCatchUpWhenThereIsRoomAgain) {
  Preferences prefs(file);
  prefs.SetInt("coins", 1);
  prefs.Save();
  const LogRecord log;
  {
    const FullDisk full;
    for (int coins = 2; coins <= 100; ++coins) {
      prefs.SetInt("coins", coins);
      prefs.Save();
    }
    EXPECT_FALSE(prefs.AreSavesKept());
    EXPECT_EQ(log.levels, std::vector{LogLevel::Error});
  }
  EXPECT_EQ(Preferences(file).GetInt("coins"), 1);
  // Nothing is set anew here, so the values of the 99 failed saves must still be waiting to be
  // written.
  prefs.Save();
  EXPECT_TRUE(prefs.AreSavesKept());
  EXPECT_EQ(Preferences(file).GetInt("coins"), 100);
}

}  // namespace
}  // namespace plosk
