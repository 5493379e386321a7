#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/named_enum.hpp"
#include "playerdata/records/record.hpp"

namespace plosk {

// The numbers by which the server, the shops and the reward popups name an item.
PLOSK_ENUM(ServerItemIndex, None = 0, Coin = 1, BoosterHammer = 7, BoosterCandyPack = 8, BoosterShuffle = 16,
           BoosterHBomb = 17, BoosterVBomb = 18, PreBoosterPlusMove = 19, PreBoosterHBomb = 20,
           PreBoosterSimpleBomb = 21, Max = 22);

// What one table is called on the server, in a table answer and on the device.
struct ServerTable {
  std::string_view name;
  std::string_view answerMember;
  std::string_view fileName;
};

inline constexpr ServerTable kCoinTable{"coin", "m_SPEC_COIN", "SpecCoin.txt"};
inline constexpr ServerTable kOptionTable{"option", "m_SPEC_OPTION", "Option.txt"};
inline constexpr ServerTable kEventTable{"event", "m_SPEC_EVENT", "Event.txt"};
inline constexpr ServerTable kEventRewardTable{"event_reward", "m_SPEC_EVENT_REWARD", "EventReward.txt"};
inline constexpr ServerTable kLevelTable{"game", "m_SPEC_GAME", "LevelData.txt"};
inline constexpr ServerTable kMapTable{"map", "m_SPEC_MAP", "MapData.txt"};
inline constexpr std::array kServerTables{kCoinTable,        kOptionTable, kEventTable,
                                          kEventRewardTable, kLevelTable,  kMapTable};

inline constexpr std::string_view kTableVersionFile = "TableVersion.txt";

struct PacketDataTableVersion {
  int seq = 0;
  std::string table_name;
  int table_version = 0;

  PLOSK_RECORD(seq, table_name, table_version);
};

// A coin pack of the shop.
struct PacketDataSpecCoin {
  int coin = 0;
  int lid = 0;
  int mark = 0;      // The badge: 0, 1 or 2.
  double price = 0;  // US dollars.
  double rate = 0;   // The bonus, in percent.
  int view = 0;      // 0 hides the row.
  int secret_sale_add = 0;
  int coin_shop_add = 0;

  PLOSK_RECORD(coin, lid, mark, price, rate, view, secret_sale_add, coin_shop_add);
};

struct PacketDataOption {
  std::string option_id;
  std::string option_value;

  PLOSK_RECORD(option_id, option_value);
};

// A live event and the days of each year on which it runs.
struct PacketDataSpecEvent {
  int id = 0;
  std::string event_name;
  int event_type = 0;
  int start_month = 0;
  int start_day = 0;
  int end_month = 0;
  int end_day = 0;
  std::string open_yn;
  std::string description;
  std::string updated_at;

  PLOSK_RECORD(id, event_name, event_type, start_month, start_day, end_month, end_day, open_yn, description,
               updated_at);
};

struct PacketDataSpecEventReward {
  int id = 0;
  int event_type = 0;
  int table_type = 0;
  int item_index = 0;  // A ServerItemIndex.
  int item_amount = 0;
  int prob = 0;

  PLOSK_RECORD(id, event_type, table_type, item_index, item_amount, prob);
};

struct PacketDataLanguageData {
  std::string lang_key;
  std::string lang_value;

  PLOSK_RECORD(lang_key, lang_value);
};

// A row of the in-game item shop, which the game makes up itself.
struct PacketDataSpecItemData {
  int iid = 0;
  int normal_cnt = 0;
  int normal_price = 0;
  int sale_rate = 0;
  int mark = 0;
};

}  // namespace plosk
