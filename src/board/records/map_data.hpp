#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/records/map_board_data.hpp"
#include "playerdata/records/level_records.hpp"

namespace plosk {

// One collect goal: a token such as "N3" or "O4", and how many.
struct MapDataCollectBlock {
  std::string blockType;
  int count = 0;

  // Null for a token that names no goal.
  static CollectBlockType GetCollectBlockTypeFromString(std::string_view token);
  CollectBlockType GetCollectBlockType() const { return GetCollectBlockTypeFromString(blockType); }
  // Empty for an unused entry.
  std::string GetJsonFormat() const;
  bool operator==(const MapDataCollectBlock&) const = default;
};

// One level as plain data: its goal, moves, star scores and boards. A copy is a whole, separate level.
// The class also holds the tables that levels are built from, and the tokens in which they are written.
class MapData {
 public:
  static constexpr int LEVEL_NORMAL_COUNT_PER_EPISODE = 45;
  static constexpr int MaxBlockColor = 6;
  static constexpr int MaxCollect = 4;
  static constexpr int MaxWidth = kBoardSize;
  static constexpr int MaxHeight = kBoardSize;
  static constexpr int MaxDropList = std::tuple_size_v<decltype(MapDataGeneratorDrop::dropBlocks)>;
  static constexpr int MaxDropProbList = kWeightedDropTokens.size();
  static constexpr int MaxKindOfBringDown = 3;
  static constexpr int kMaxBoards = 99;
  // Levels from this number up are outside the episodes.
  static constexpr int kFirstSpecialLevel = 10000;
  static constexpr std::array bossThrowObsLists{IBlockType::ChocolateJail, IBlockType::Crunky_HP1,
                                                IBlockType::Crunky_HP2,    IBlockType::Crunky_HP3,
                                                IBlockType::Crow,          IBlockType::MagicalCrow};

  // The level being played or edited.
  static inline std::shared_ptr<MapData> main;

  // An empty level with one empty board.
  MapData() = default;
  // From the tables; an unlisted level is logged and stays empty. Throws LevelFormatError, or MissingBoardsError.
  explicit MapData(int newGid);
  // Throws LevelFormatError.
  MapData(const PacketGameLevelData& record, std::span<const PacketGameMapData> boards);

  // The level, if it is listed, can be read and can be played. Otherwise null, with the reason logged.
  static std::shared_ptr<MapData> LoadForPlay(int gid);
  // Throws LevelFormatError when the level can be edited but not played.
  void CheckPlayable() const;

  bool operator==(const MapData&) const = default;

  // --- Boards and goals (map_data.cpp)

  // An index out of range is logged and gives the first board.
  MapBoardData& CurrentMapBoardData();
  int SubMapCount() const { return static_cast<int>(listBoardData.size()); }
  void AddNewSubMap();
  // The last remaining board stays.
  void RemoveSubMap(int subMapIndex);
  // Drops every board but the current one.
  void SetCurrentOneMap();
  // Empties the level, which keeps its number.
  void Reset();
  // What the editor starts a new level with.
  void MapToolReset();

  int GetRescueGingerManCount() const;
  // A kind 0-2, drawn by weight, once a board has been prepared for play.
  int GetRandomBringDown() const;

  PacketGameLevelData ToRecord() const;
  std::vector<PacketGameMapData> ToBoardRecords() const;
  std::string GetCollectJsonFormat() const;
  std::string GetParamJsonFormat() const;

  // --- Digging (map_data_digging.cpp)

  void SetWidthDigAndHeightDig();
  // Stacks the boards after the first into one grid, in the digging direction.
  void InitForDiggingMode();

  // --- The tables (map_data_tables.cpp)

  // The levels read so far. A table that comes from a table file is read a level at a time, as each is asked for;
  // until then its levels are only listed (LevelCount), and these hold none of them.
  static inline std::map<int, PacketGameLevelData> dicServerGameData;
  // Board `mid` of a level is in slot mid - 1.
  static inline std::map<int, std::vector<std::optional<PacketGameMapData>>> dicArrayServerMapData;
  static inline int MaxEpisode = 1;

  // The texts of a level's record and of its boards, as a table file holds them: parts of the tables' texts, which
  // `texts` keeps for as long as any of their levels is unread.
  struct UnreadLevel {
    int gid = 0;
    std::string_view record;
    std::vector<std::string_view> boards;
    std::shared_ptr<const void> texts;
  };
  // One for each level, in rising order: a thousand levels are listed at the start and read one at a time as they are
  // entered, which a sorted array serves at a fraction of a tree's allocations.
  using UnreadLevels = std::vector<UnreadLevel>;
  // Gives the levels of the table files, in place of the level table's file or the board table's if that is damaged.
  using TableReader = std::function<UnreadLevels(bool levelsDamaged, bool boardsDamaged)>;

  static int LevelCount();
  static bool IsListed(int gid);
  static int GetEpsidoeNoByLevel(int level) { return (level - 1) / LEVEL_NORMAL_COUNT_PER_EPISODE + 1; }
  // Score and false for a level that is not listed.
  static GoalTarget GetGoalTarget(int level);
  static bool IsHardLevel(int level);

  // Replaces both tables by the levels that `read` gives, which is called only once the tables are first asked for,
  // and again, once, should a level's rows not read.
  static void ReceiveUnreadTables(TableReader read);
  // Replace a whole table. Boards are kept only for listed levels, so the levels come first.
  static void ReceiveServerGameData(std::span<const PacketGameLevelData> levels);
  static void ReceiveServerMapData(std::span<const PacketGameMapData> boards);
  // Lists the level with these rows, in place of any of its number.
  static void ListLevel(const PacketGameLevelData& record, std::span<const PacketGameMapData> boards);
  // Replace what the tables hold of one listed level.
  static void UpdateServerGameData(int gid, const PacketGameLevelData& record);
  static void UpdateServerMapData(int gid, std::span<const PacketGameMapData> boards);
  static void AddNewServerData(int newGid, const MapData& level);
  // The content of `fromGid` as an unsaved edit of `toGid`; the tables are left alone. Throws LevelFormatError.
  static MapData CopyAndPasteGameData(int toGid, int fromGid);

  // --- Tokens (map_data_tokens.cpp)

  // None for an unknown token. Throws LevelFormatError when a known one has a missing or impossible number.
  static IBlockType GetBlockTypeFromString(std::string_view token);
  // Empty for a kind that levels cannot name.
  static std::string GetBlockJsonFormat(IBlockType type);
  static bool IsNumberChocolate(IBlockType type);
  // Whether the blocker lies over a piece (layer 2) rather than taking its place (layer 1).
  static bool IsBlockTypeIncludingChip(IBlockType type);
  static int GetBlockLayerNo(IBlockType type) { return IsBlockTypeIncludingChip(type) ? 2 : 1; }

  // None, with a warning, for an unknown token.
  static ChipType GetChipTypeFromString(std::string_view token);
  // Colours in tokens are 1-6, or 0 for none.
  static int GetChipColorFromString(std::string_view token);
  static std::string GetChipJsonFormat(ChipType type, int color);
  // Whether the kind's token names a colour.
  static bool IsColouredChip(ChipType type);
  static ChipType GetChipTypeFromPower(Powerup powerup);
  static Powerup ChipTypeToPowerup(ChipType type);
  static Powerup GetPowerupFromLetter(char letter);

  // --- The level

  int gid = 1;
  GoalTarget target = GoalTarget::Score;
  // The budget, which play does not count down, and the budget as it was loaded.
  int moveCount = 30;
  int orgMoveCount = 30;
  int reducingMoveCount = 0;
  std::array<int, 3> scorePoint{1000, 3000, 5000};
  std::array<MapDataCollectBlock, MaxCollect> collectBlocks;
  // The record's res_level, which also marks a hard level, and its res_star.
  int bonusOpenConditionLevel = 0;
  int bonusOpenConditionStarCount = 0;

  int keepShowBringDownObjectCount = 3;
  std::array<int, MaxKindOfBringDown> dropBringDownProb{33, 33, 34};
  std::vector<int> dropRandomBringDown;
  std::array<int, bossThrowObsLists.size()> bossThrowObsProbs{};

  std::vector<MapBoardData> listBoardData = std::vector<MapBoardData>(1);
  int currentBoardDataIndex = 0;

  // What the server holds: whether it lacks the level, and how many boards it has.
  bool isNewLevel = false;
  int receivedServerMapCount = 0;

  // 1 down, 2 up, 3 left, 4 right.
  int diggingScrollDirection = 1;
  int currentLineDataIndex = 0;
  int widthDig = 0;
  int heightDig = 0;
  // DiggingBlank stands where a board has no cell.
  Grid<IBlockType> blocksDig{0, 0};
  Grid<int> chipsDig{0, 0}, tunnelDig{0, 0}, rockCandyTileDig{0, 0}, param1Dig{0, 0}, param2Dig{0, 0};
  Grid<Powerup> powerUpsDig{0, 0};
  Grid<DropDirection> dropDirectionDig{0, 0};
  Grid<bool> dropLockDig{0, 0};

 private:
  void ReadCollectGoals(std::string_view text);
  void ReadOption(std::string_view item);
};

}  // namespace plosk
