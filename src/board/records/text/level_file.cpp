/*
 * Turns a designer's JSON level file into the server's records and back. Parse reads the JSON into
 * a LevelEntry, refuses member names it does not know and copies the fields into the records,
 * while CellsOfRows makes one cell text from nine drawn rows. Format goes the other way through
 * RowsOfCells, strips members that equal their defaults and lays out the rest with Pretty. The
 * entry structs set both the member names and the defaults, so a change there changes what
 * existing files mean.
 */
#include "board/records/text/level_file.hpp"

#include <fmt/format.h>

#include "board/records/map_data.hpp"
#include "engine/core/strings.hpp"

namespace plosk {
namespace {

using level_text::Reject;

// A dot shows the board's shape better than the server's "0".
constexpr std::string_view kHoleInFile = ".";
constexpr std::string_view kHoleInRecord = "0";

// Members that hold these defaults are left out of the file.
struct BoardEntry {
  // Top row first, as the board is seen; the record's cell text starts with the bottom row.
  std::vector<std::string> rows;
  // Taken from a fresh board, so a file without this member gets that board's weights, and Format
  // leaves the member out when they match.
  std::string colours = MapBoardData().GetDropBlockProbJsonFormat();
  std::string drop;
  std::string road = MapBoardData().GetRoadJsonFormat();
  std::string moving;
  std::string rotation;
  std::string params;

  PLOSK_RECORD(rows, colours, drop, road, moving, rotation, params);
};

struct LevelEntry {
  std::string goal;
  std::optional<int> moves;
  std::vector<int> stars;
  std::string collect;
  std::string options;
  int difficulty = 0;
  int bonusStars = 0;
  int arrivalTime = 0;
  std::string variant = PacketGameLevelData().ab_test;
  // Only while it differs from the number of boards, as it does in the middle of the editor's save.
  std::optional<int> boardCount;
  std::vector<BoardEntry> boards;

  PLOSK_RECORD(goal, moves, stars, collect, options, difficulty, bonusStars, arrivalTime, variant, boardCount, boards);
};

template <class Entry>
void RejectUnknownMembers(const Json& object) {
  // Each known name is erased from a copy; whatever is left has no member in Entry, for example a
  // misspelt name.
  Json unknown = object;
  const Entry entry;
  VisitMembers(entry, [&](const std::string& name, const auto&) { unknown.erase(name); });
  if (!unknown.empty()) Reject("an unknown member", unknown.begin().key());
}

template <class Entry>
void DropDefaults(Json& object) {
  // Loops over the defaults and not over the object, because erasing from the object during its
  // own iteration would invalidate the iterator.
  const Json defaults = ToJson(Entry{});
  for (const auto& [name, value] : defaults.items()) {
    if (object[name] == value) object.erase(name);
  }
}

LevelEntry ParseEntry(std::string_view text) {
  try {
    const Json json = ParseJsonText(text);
    auto entry = FromJson<LevelEntry>(json);
    RejectUnknownMembers<LevelEntry>(json);
    for (size_t i = 0; i < entry.boards.size(); ++i) RejectUnknownMembers<BoardEntry>(json["boards"][i]);
    return entry;
  } catch (const RecordError& error) {
    throw LevelFormatError(error.what());
  }
}

std::string CellsOfRows(const std::vector<std::string>& rows) {
  if (rows.size() != kBoardSize) throw LevelFormatError(fmt::format("a board has {} rows", rows.size()));
  std::vector<std::string> cells;
  // The last row of the file is y = 0 and becomes the first nine cells of the record.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    std::vector<std::string> items = Split(*row, ' ');
    std::erase(items, "");
    // A comma inside an item would pass the count of nine and then split into two cells in the
    // joined text.
    if (items.size() != kBoardSize || row->find(',') != std::string::npos) Reject("not nine cells", *row);
    for (const std::string& item : items) cells.emplace_back(item == kHoleInFile ? kHoleInRecord : item);
  }
  return fmt::to_string(fmt::join(cells, ","));
}

std::vector<std::string> RowsOfCells(std::string_view text) {
  std::vector<std::string> cells = Split(text, ',');
  if (cells.size() != kAllPositions.size()) Reject("not 81 cells", text);
  std::array<size_t, kBoardSize> widths{};
  for (size_t i = 0; i < cells.size(); ++i) {
    std::string& cell = cells[i];
    // These would not survive the way back: an empty cell or one with a space upsets the count of
    // its row, and a dot would be read as a hole.
    if (cell.empty() || cell == kHoleInFile || cell.find(' ') != std::string::npos) Reject("not a cell", cell);
    if (cell == kHoleInRecord) cell = kHoleInFile;
    widths[i % kBoardSize] = std::max(widths[i % kBoardSize], cell.size());
  }
  std::vector<std::string> rows(kBoardSize);
  for (size_t i = 0; i < cells.size(); ++i) {
    const size_t column = i % kBoardSize;
    // Cell 13 is column 4 of y = 1, so it goes to rows[7], the second row from the bottom.
    rows[kBoardSize - 1 - i / kBoardSize] += fmt::format("{}{:{}}", column > 0 ? " " : "", cells[i], widths[column]);
  }
  return rows;
}

// Indented JSON with lists of numbers on one line.
std::string Pretty(const Json& json, const std::string& indent) {
  // Empty lists and objects end here, so front() below has an element to look at.
  if (!json.is_structured() || json.empty()) return JsonText(json);
  // Numbers contain no commas, so each one replaced is a separator: [1,2,3] becomes [1, 2, 3].
  if (json.is_array() && json.front().is_number()) return ReplaceAll(JsonText(json), ",", ", ");
  const std::string inner = indent + "  ";
  std::vector<std::string> lines;
  for (const auto& [name, value] : json.items()) {
    lines.push_back(inner + (json.is_object() ? JsonText(name) + ": " : "") + Pretty(value, inner));
  }
  const std::string_view brackets = json.is_object() ? "{}" : "[]";
  return fmt::format("{}\n{}\n{}{}", brackets[0], fmt::join(lines, ",\n"), indent, brackets[1]);
}

// The records as the editor would write them.
LevelFile Respelled(const LevelFile& file) {
  // Building the model and writing it out again removes differences of spelling. Level fields
  // other than the two replaced below are compared as they stand.
  const MapData model(file.level, file.boards);
  LevelFile respelled{file.level, model.ToBoardRecords()};
  respelled.level.collect_data = model.GetCollectJsonFormat();
  respelled.level.map_mode = model.GetParamJsonFormat();
  return respelled;
}

}  // namespace

LevelFile LevelFile::Parse(std::string_view text, int gid) {
  const LevelEntry entry = ParseEntry(text);
  const std::optional<GoalTarget> goal = EnumNamed<GoalTarget>(entry.goal);
  if (!goal) Reject("an unknown goal", entry.goal);
  if (!entry.moves || entry.stars.size() != 3) throw LevelFormatError("a level needs its moves and three star scores");

  LevelFile file{.level = {.ab_test = entry.variant,
                           .arrival_time = entry.arrivalTime,
                           .collect_data = entry.collect,
                           .game_mode = ToInt(*goal),
                           .gid = gid,
                           .map_count = entry.boardCount.value_or(entry.boards.size()),
                           .map_mode = entry.options,
                           .move_count = *entry.moves,
                           .res_level = entry.difficulty,
                           .res_star = entry.bonusStars,
                           .star_point_1 = entry.stars[0],
                           .star_point_2 = entry.stars[1],
                           .star_point_3 = entry.stars[2]}};
  for (const BoardEntry& board : entry.boards) {
    // Boards are numbered from 1 in file order; size() is read before the new one is added.
    file.boards.push_back({.board_data = CellsOfRows(board.rows),
                           .drop = board.drop,
                           .drop_block_prob = board.colours,
                           .gid = gid,
                           .map_param = board.params,
                           .mid = static_cast<int>(file.boards.size()) + 1,
                           .moving = board.moving,
                           .road = board.road,
                           .rotation = board.rotation});
  }
  return file;
}

// The text holds neither gid nor mid: Parse takes the first from its caller and counts the second.
std::string LevelFile::Format() const {
  LevelEntry entry{.goal = std::string(NameOf(static_cast<GoalTarget>(level.game_mode))),
                   .moves = level.move_count,
                   .stars = {level.star_point_1, level.star_point_2, level.star_point_3},
                   .collect = level.collect_data,
                   .options = level.map_mode,
                   .difficulty = level.res_level,
                   .bonusStars = level.res_star,
                   .arrivalTime = level.arrival_time,
                   .variant = level.ab_test};
  if (level.map_count != std::ssize(boards)) entry.boardCount = level.map_count;
  for (const PacketGameMapData& board : boards) {
    entry.boards.push_back({.rows = RowsOfCells(board.board_data),
                            .colours = board.drop_block_prob,
                            .drop = board.drop,
                            .road = board.road,
                            .moving = board.moving,
                            .rotation = board.rotation,
                            .params = board.map_param});
  }
  Json json = ToJson(entry);
  // Boards go first: a level without boards loses the member in the next step, and indexing it
  // afterwards would add it again as null.
  for (Json& board : json["boards"]) DropDefaults<BoardEntry>(board);
  DropDefaults<LevelEntry>(json);
  return Pretty(json, "") + "\n";
}

bool LevelFile::MeansTheSameAs(const LevelFile& other) const { return Respelled(*this) == Respelled(other); }

}  // namespace plosk
