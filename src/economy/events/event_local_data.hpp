#pragma once

#include "economy/events/event_server_data.hpp"

namespace plosk {

// Where the player stands in one live event. Its times are in UTC.
class AbstractUserEventLocalData {
 public:
  explicit AbstractUserEventLocalData(eEventKey key) : KEY(key) {}
  virtual ~AbstractUserEventLocalData() = default;

  // Counts down, and switches the event off when its window is over.
  virtual void Tick();
  // "02d 07h", or "59m 30s" in the last hour.
  std::string GetRemainTimeToString() const;

  const eEventKey KEY;
  // Switched on only between levels, by ControllerFirstLobby.
  bool IsEventOn = false;
  // In seconds.
  double RemainTime = 0;

 protected:
  const AbstractServerData& Server() const { return CommonServerDataTable::Current().GetDataKey(KEY); }
};

class UserLocalPartyTime : public AbstractUserEventLocalData {
 public:
  UserLocalPartyTime();

  void SetAchievementGoalCount(int step);
  // Ends the streak.
  void Clear() { SetAchievementGoalCount(0); }
  // The alert is due once a day.
  bool IsViewAlert() const;
  void SetViewAlertTime(DateTime time);

  // The streak's step, from 0 to 3.
  int AchievementGoalCount = 0;

 private:
  void Save() const;

  DateTime ViewAlertTime;
};

// A slot event gives one free spin and one sale a day.
class UserLocalSlotTime : public AbstractUserEventLocalData {
 public:
  UserLocalSlotTime(eEventKey key, std::string storedKey);

  void Tick() override;
  void UpdateFreeSpin(bool isLeft);
  // Ends the day's sale.
  void UpdateSpecialShop() { IsSpecialShop = false; }
  // Empty while a free spin is left, or if the event ends before the next.
  std::string GetRemainFreeTimeToString() const;

  bool IsFreeSpin = true;
  bool IsSpecialShop = true;

 private:
  bool IsNewDay() const;
  void Save();

  const std::string storedKey;
  DateTime LocalSaveTime;
};

// The player's side of all the live events.
struct CommonUserLocalData {
  static CommonUserLocalData& Current();

  void Tick();
  AbstractUserEventLocalData& GetDataKey(eEventKey key);
  UserLocalSlotTime& Slot(eEventKey key) { return key == eEventKey::HALLOWEEN ? halloween : saint; }

  UserLocalPartyTime partyTime;
  UserLocalSlotTime halloween{eEventKey::HALLOWEEN, "halloweenTime"}, saint{eEventKey::SAINTPATRICK, "saintTime"};
};

}  // namespace plosk
