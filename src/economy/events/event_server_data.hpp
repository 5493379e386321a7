#pragma once

#include <optional>
#include <vector>

#include "engine/core/date_time.hpp"
#include "playerdata/records/table_records.hpp"
#include "playerdata/words/purchase_labels.hpp"
#include "shell/popups/popup_type.hpp"

namespace plosk {

class ServerDataTable;

// The numbers are those of the server's event and prize tables.
PLOSK_ENUM(eEventKey, EVENTPARTYTIME, HALLOWEEN, SAINTPATRICK);

// What the server's tables say about one live event. Its window is in UTC, and always the current one.
class AbstractServerData {
 public:
  virtual ~AbstractServerData() = default;

  // Whether it runs now, for this player.
  virtual bool IsEventTime() const = 0;
  // It never pauses, and so shows no countdown.
  virtual bool IsUnLimit() const { return false; }
  // The earliest time when there is no window.
  virtual DateTime StartTime() const = 0;
  virtual DateTime EndTime() const = 0;
};

// The streak event, which runs for some hours and then rests for some.
class ServerDataPartyTime : public AbstractServerData {
 public:
  static constexpr int MAXACHIEVEMENTGOALCOUNT = 3;

  void Parse(const ServerDataTable& table);
  bool IsEventTime() const override;
  bool IsUnLimit() const override { return PartyTimeProgressCoolTime == 0; }
  DateTime StartTime() const override;
  DateTime EndTime() const override { return StartTime().AddHours(PartyTimeProgressTime); }

  int PartyTimeMoveDecreaseCount = 1;

 private:
  bool PartyTimeOnOff = false;
  int PartyTimeStartLevel = 100;
  int PartyTimeProgressTime = 1;
  int PartyTimeProgressCoolTime = 1;
  DateTime firstCycle = DateTime::FromParts(2020, 7, 31);
};

// A slot machine that comes for some days each year.
class ServerDataSlotEvent : public AbstractServerData {
 public:
  static constexpr int startLevel = 5;
  // After a win the machine opens by itself at every level that is a multiple of this.
  static constexpr int interalLevel = 10;
  static constexpr int costCoin = 5;

  void Parse(const ServerDataTable& table, eEventKey key);
  bool IsEventTime() const override;
  DateTime StartTime() const override;
  DateTime EndTime() const override;

  std::optional<PacketDataSpecEvent> SpecEvent;
  std::vector<PacketDataSpecEventReward> SpecEventReward;
};

// The server's side of all the live events.
struct CommonServerDataTable {
  static CommonServerDataTable& Current();

  // Takes up the tables as they stand.
  void Load(const ServerDataTable& table);
  const AbstractServerData& GetDataKey(eEventKey key) const;
  const ServerDataSlotEvent& Slot(eEventKey key) const { return key == eEventKey::HALLOWEEN ? halloween : saint; }

  ServerDataPartyTime partyTime;
  ServerDataSlotEvent halloween, saint;
};

// What tells the two slot events apart, other than their look.
struct SlotEvent {
  eEventKey key;
  PopupType machine;
  PopupType NameSpecialPopup;
  // What coins are spent on at the machine, and what they are wanted for in the shops.
  CoinCategory spinCategory;
  CoinCategory AppEventCoinCategory;
};

inline constexpr SlotEvent kHalloween{eEventKey::HALLOWEEN, PopupType::PopupSlotGame, PopupType::PopupSlotSale,
                                      CoinCategory::Halloween_Slot, CoinCategory::Halloween_Event};
inline constexpr SlotEvent kSaintPatrick{eEventKey::SAINTPATRICK, PopupType::PopupSaintPatrick,
                                         PopupType::PopupSaintSale, CoinCategory::SaintPatrick_Slot,
                                         CoinCategory::SaintPatrick_Event};
inline constexpr std::array kSlotEvents{kHalloween, kSaintPatrick};

}  // namespace plosk
