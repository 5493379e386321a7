#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <future>

#include "engine/core/files.hpp"
#include "engine/core/json_rows.hpp"
#include "engine/core/library_loader.hpp"
#include "engine/core/log.hpp"
#include "engine/core/named_enum.hpp"
#include "engine/core/parse_json.hpp"
#include "engine/core/strings.hpp"
#include "engine/core/worker_pool.hpp"
#include "engine/memory/small_function.hpp"

namespace plosk {
namespace {

PLOSK_ENUM(Flavour, None = -1, Mint, Lemon = 7, Lime, );

TEST(NamedEnum, NamesFollowExplicitValues) {
  EXPECT_EQ(NameOf(Flavour::Mint), "Mint");
  EXPECT_EQ(EnumNamed<Flavour>("Lime"), Flavour::Lime);
  EXPECT_EQ(NameOf(static_cast<Flavour>(3)), "");
  EXPECT_EQ(AllOf<Flavour>().size(), 4u);
}

// Captures that fit in place and those that go to the pool must both survive moves and be freed exactly once.
TEST(SmallFunction, CallsAndFreesWhatItCapturesOnceWhereverItIsKept) {
  using Add = SmallFunction<int(int)>;
  const auto counted = std::make_shared<int>(1);
  const auto adding = [&](auto padding) {
    return [counted, padding](int add) { return *counted + add + static_cast<int>(padding.size()); };
  };
  std::pair<Add, int> cases[] = {{adding(std::array<char, 0>()), 2}, {adding(std::array<char, 200>()), 202}};
  EXPECT_EQ(counted.use_count(), 3);
  for (auto& [function, expected] : cases) {
    Add moved = std::move(function);
    EXPECT_FALSE(function);  // NOLINT(bugprone-use-after-move): moving one leaves it empty.
    Add assigned = [counted](int) { return 0; };
    assigned = std::move(moved);
    EXPECT_EQ(assigned(1), expected);
  }
  EXPECT_EQ(counted.use_count(), 1);
  const Add empty = std::function<int(int)>();
  EXPECT_FALSE(empty);
  EXPECT_THROW(empty(1), std::bad_function_call);
}

TEST(Strings, OnlyWholeNumbersThatFitAreParsed) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  for (const char* text : {"", "12a", "1.5", "+-1", "99999999999"}) EXPECT_FALSE(ParseInt(text)) << text;
}

TEST(Json, OutsideTextNestedDeeperThanOurFormatsIsMalformed) {
  const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  EXPECT_EQ(ParseJson(nested(64)).dump(), nested(64));
  for (const size_t depth : {65, 1000000}) {
    EXPECT_THROW(ParseJson(nested(depth)), Json::parse_error) << depth;
    EXPECT_TRUE(ParseJson(nested(depth), /*allowExceptions=*/false).is_discarded()) << depth;
  }
}

// Reading them as infinity would be as wrong as letting the reader's range error escape past every parse_error handler.
TEST(Json, OutsideTextWithANumberBeyondADoubleIsMalformed) {
  EXPECT_EQ(ParseJson("[1e308, -1e308, 123456789012345678901234567890]").size(), 3u);
  for (const char* text : {"1e400", "[-1e400]", R"({"a":1e400})", "1234567890e999"}) {
    EXPECT_THROW(ParseJson(text), Json::parse_error) << text;
    EXPECT_TRUE(ParseJson(text, /*allowExceptions=*/false).is_discarded()) << text;
  }
}

// A table is kept as the texts of its rows, and whatever cannot be told apart into rows is refused whole.
TEST(JsonRows, RowsAreFoundWithoutReadingThemAndWhatDoesNotEndIsRefused) {
  using Rows = std::vector<std::string_view>;
  EXPECT_EQ(JsonArrayElements(R"( [ {"gid":1,"a":"x]}\"{"} , [2,[3]],"s" ,-4e2, null ] )"),
            (Rows{R"({"gid":1,"a":"x]}\"{"})", "[2,[3]]", R"("s")", "-4e2", "null"}));
  EXPECT_EQ(JsonArrayElements(R"(["\\","\\\"]",1])"), (Rows{R"("\\")", R"("\\\"]")", "1"}));
  EXPECT_EQ(JsonArrayElements("[]"), Rows{});
  const std::string deep = "[" + std::string(1000000, '[') + std::string(1000000, ']') + "]";
  EXPECT_EQ(JsonArrayElements(deep)->size(), 1u);
  EXPECT_EQ(JsonRowsWithMember(deep, "gid")->size(), 1u);
  for (const char* text : {"", "{}", "[", "[1,]", "[,1]", "[1 2]", R"(["a])", "[{]", "[{]}]", "[1]]", "[1] 2", "[]x",
                           R"([{"gid":1)", R"([{"a":"}])"}) {
    EXPECT_FALSE(JsonArrayElements(text)) << text;
    EXPECT_FALSE(JsonRowsWithMember(text, "gid")) << text;
  }
  // Walking a row's members also refuses a row whose members do not read as members.
  for (const char* text : {R"([{"gid":1,}])", R"([{"gid" 1}])", R"([{gid:1}])", R"([{"gid":}])"}) {
    EXPECT_FALSE(JsonRowsWithMember(text, "gid")) << text;
  }
  // Strings whose end lies within sixteen characters of their opening quote are found at once, and the rest, or those
  // near the text's end, the long way: both must end at the same quote, whatever backslashes lead up to it.
  for (const std::string string :
       {R"("")", R"("abc")", R"("\"")", R"("\\\\")", R"("a\\")", R"("a\\\"b")", R"("aaaaaaaaaaaaaaa")",
        R"("aaaaaaaaaaaaaaaa")", R"("aaaaaaaaaaaaaa\"")", R"("aaaaaaaaaaaaaaa\"b")", R"("aaaaaaaaaaaaaaaa\\")"}) {
    for (const std::string& after : {std::string(), "," + std::string(20, '1')}) {
      const std::string text = "[" + string + after + "]";
      const auto found = JsonArrayElements(text);
      ASSERT_TRUE(found) << text;
      EXPECT_EQ(found->front(), string) << after;
      EXPECT_FALSE(JsonArrayElements("[" + string.substr(0, string.size() - 1) + after + "]")) << string << after;
    }
  }
  // Only a row's own members count, and the first of a name.
  using Found = std::vector<JsonRow>;
  EXPECT_EQ(JsonRowsWithMember(R"([ {"map":{"gid":9},"gid" : 12 ,"gid":13} ,{"name":"gid","b":"x\"}"},[1,{"gid":2}]])",
                               "gid"),
            (Found{{R"({"map":{"gid":9},"gid" : 12 ,"gid":13})", "12"},
                   {R"({"name":"gid","b":"x\"}"})", std::nullopt},
                   {R"([1,{"gid":2}])", std::nullopt}}));

  // An answer's tables are split as its members are found; an array that does not split is still a member's value.
  const auto members =
      JsonObjectMembersWithRows(R"({"n":1, "game" : [{"gid":3},{"a":[1]}] ,"odd":[1,],"s":"[x"})", "gid");
  ASSERT_TRUE(members);
  ASSERT_EQ(members->size(), 4u);
  EXPECT_EQ(members->at(1).name, "game");
  EXPECT_EQ(members->at(1).rows, (Found{{R"({"gid":3})", "3"}, {R"({"a":[1]})", std::nullopt}}));
  for (const size_t i : {0, 2, 3}) EXPECT_FALSE(members->at(i).rows) << members->at(i).name;
  EXPECT_EQ(members->at(2).value, "[1,]");
  for (const char* text : {"[]", R"({"a":[1})", R"({"a":[{"gid":1]})", R"({"a":1} 2)"}) {
    EXPECT_FALSE(JsonObjectMembersWithRows(text, "gid")) << text;
  }

  const char* row = R"({"map":{"gid":9}, "gid" : 12 ,"gid":13, "name":"gid"})";
  EXPECT_EQ(JsonMemberText(row, "gid"), "12");
  EXPECT_EQ(JsonMemberText(row, "map"), R"({"gid":9})");
  for (const char* text : {R"({"name":"gid"})", R"({"gid":})", R"({"gid" 1})", R"({gid:1})", R"([{"gid":1}])"}) {
    EXPECT_FALSE(JsonMemberText(text, "gid")) << text;
  }
}

// A file that cannot be written is said once, however often it is tried, until it is written again.
TEST(Files, AFailedWriteLeavesTheOldFileAndIsLoggedOnce) {
  const TemporaryFolder folder;
  const Path file = folder.path / "deep" / "table.txt";
  ASSERT_TRUE(WriteFile(file, "old"));
  const Path blocker = file.string() + ".writing/blocked";
  std::filesystem::create_directories(blocker);
  std::vector<std::string> lines;
  const LogListener listener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(WriteFile(file, "new"));
  EXPECT_EQ(ReadFile(file), "old");
  std::filesystem::remove_all(blocker.parent_path());
  EXPECT_TRUE(WriteFile(file, "newer"));
  std::filesystem::create_directories(blocker);
  EXPECT_FALSE(WriteFile(file, "newest"));
  const auto failures = std::ranges::count_if(
      lines, [](const std::string& line) { return line.find("Cannot write") != std::string::npos; });
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(ReadFile(file), "newer");
}

TEST(Files, APipeInPlaceOfAFileIsNotReadNorWaitedFor) {
  const TemporaryFolder folder;
  const Path pipe = folder.path / "Option.txt";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  auto reading = std::async(std::launch::async, [&pipe] { return ReadFile(pipe); });
  if (reading.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
    ADD_FAILURE() << "the read waits for a writer";
    close(open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
  }
  EXPECT_EQ(reading.get(), std::nullopt);
}

TEST(WorkerPool, DoesEveryItemOnceAndHandsOnAnError) {
  WorkerPool pool(3);
  for (int round = 0; round < 50; ++round) {
    std::vector<std::atomic<int>> done(97);
    pool.ForEach(done.size(), [&](size_t i) { ++done[i]; });
    EXPECT_TRUE(std::ranges::all_of(done, [](const auto& count) { return count == 1; })) << round;
  }
  EXPECT_THROW(pool.ForEach(10,
                            [](size_t i) {
                              if (i == 7) throw std::runtime_error("seven");
                            }),
               std::runtime_error);
  std::atomic<int> after = 0;
  pool.ForEach(10, [&](size_t) { ++after; });
  EXPECT_EQ(after, 10);
}

TEST(LibraryLoader, IsCompleteOnlyWithEveryLibraryAndFunction) {
  using Length = size_t(const char*);
  struct Case {
    const char* file;
    const char* function;
    bool complete;
  };
  for (const auto& [file, function, complete] :
       {Case{"libc.so.6", "strlen", true}, Case{"libc.so.6", "no_such_function", false},
        Case{"libno-such-library.so.1", "strlen", false}}) {
    LibraryLoader loader("nothing is lost");
    loader.Open("c", file);
    Length* length = nullptr;
    loader.Find(length, "c", function);
    EXPECT_EQ(loader.Complete(), complete) << file << " " << function;
    if (complete) EXPECT_EQ(length("four"), 4u);
  }
}

TEST(LibraryLoader, WaitsWhileAHoldLasts) {
  auto hold = std::make_unique<LibraryHold>();
  auto opened = std::async(std::launch::async, [] {
    LibraryLoader loader("nothing is lost");
    loader.Open("c", "libc.so.6");
    return loader.Complete();
  });
  EXPECT_EQ(opened.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
  hold.reset();
  ASSERT_EQ(opened.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_TRUE(opened.get());
}

}  // namespace
}  // namespace plosk
