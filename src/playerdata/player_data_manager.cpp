/*
 * Loads the player's state as soon as the manager exists, and keeps the purchases, launch history,
 * sound options, daily bonus date and device id in the stored preferences. Loading goes from the
 * tables to the stored values, then to the offer, the economy's parts and the timed records, and
 * ends by starting the timer. From then on one routine ticks the records in listTimes and the
 * economy. Many setters only hand their value to the preferences, and it reaches the disk with a
 * later save.
 */
#include "playerdata/player_data_manager.hpp"

#include <random>

#include "engine/audio/audio_mixer.hpp"
#include "engine/engine.hpp"
#include "engine/services/http.hpp"
#include "engine/services/preferences.hpp"
#include "engine/services/settings.hpp"
#include "engine/services/wall_clock.hpp"
#include "platform/device_info.hpp"
#include "platform/platform.hpp"
#include "playerdata/app_event_temp_box.hpp"
#include "playerdata/economy_parts.hpp"
#include "playerdata/offer_data.hpp"
#include "playerdata/records/answer_records.hpp"
#include "playerdata/start_pack_data.hpp"
#include "playerdata/stored_count.hpp"
#include "playerdata/tables/server_data_table.hpp"
#include "shell/util/utils.hpp"

namespace plosk {
namespace {

constexpr float kTickSeconds = 0.1f;
constexpr int kLastStepPackage = 4;
constexpr double kLookUpTimeout = 30;
// The geolocation service's mask for the status, the message, the country and its code.
constexpr const char* kLocationFields = "49155";

void StoreNow(std::string_view key) { Prefs().SetString(key, Clock().Now().ToString()); }

// Gives no value when the text is not a date, so callers supply their own fallback.
std::optional<DateTime> StoredTime(std::string_view key) { return DateTime::Parse(Prefs().GetString(key)); }

// The device's own identifier. Without a device, not from the game's seeded source, which would give two profiles
// the same id.
std::string NewDeviceId() {
  if (IDeviceInfo* device = Platform::Find<IDeviceInfo>()) return device->UniqueIdentifier();
  std::random_device entropy;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

std::string_view DeviceIdForAdIdText(int useDeviceIdForAdId) {
  if (useDeviceIdForAdId == 0) return "N/A";
  return useDeviceIdForAdId > 0 ? "TRUE" : "FALSE";
}

}  // namespace

void PlayerDataManager::LoadPlayerState() {
  // The level reached is held to the last level of the tables.
  ServerDataTable::Instance().LoadTableFromLocalFile();
  LoadWallet();
  LoadProgress();
  LoadPurchases();
  LoadLaunchHistory();
  LoadLastDailyBonusDate();

  IsOnSoundBGM = Prefs().GetInt("SoundBGM", 1) == 1;
  IsOnSoundEffect = Prefs().GetInt("SoundEffect", 1) == 1;
  ApplySoundOptions();

  offerData = std::make_shared<OfferData>();
  offerData->Init();
  // Runs before the loop below, so that a record it adds to listTimes gets its Init there with the
  // others.
  if (economyParts) economyParts->Load(*this);
  listTimes.push_back(std::make_unique<StartPackData>());
  for (const auto& record : listTimes) record->Init();

  OpenNewLevel();  // A new version of the game may have brought some.
  // Started only now because the first tick already expects initialised records.
  Start(TimerTick());

  countryCode = Prefs().GetString("CountryCode");
  // A lookup that fails stores nothing, so the code is still empty at the next start and the
  // lookup is tried again.
  if (countryCode.empty()) LookUpCountry();
  LogInfo("system lang code : {}", Engine::Current().Language());
}

void PlayerDataManager::LoadLaunchHistory() {
  // The first run finds no value, takes the present time and writes it back; later runs read that
  // same time again.
  firstGameLaunchTick = Prefs().GetInt("FirstGameLaunchTick_2", Utils::ConvertToTimestamp(Clock().Now()));
  Prefs().SetInt("FirstGameLaunchTick_2", firstGameLaunchTick);
  if (!Prefs().HasKey("WDate")) Prefs().SetInt("WDate", Utils::ConvertToTimestamp(Clock().UtcNow()));
  IsFirstPlayer = Prefs().GetInt("FirstPlay", 1) == 1;
  // Written right after the read, so IsFirstPlayer is true in the first run only.
  Prefs().SetInt("FirstPlay", 0);

  // Must be asked before StoreNow below creates the key, or no run would ever count as the first.
  IsFirstAppInstall = IsFirstSession = !Prefs().HasKey("LastLoginDateTime");
  // Read before it is overwritten, so the member holds the previous run's start while the store
  // already holds this one's.
  lastLoginDateTime = StoredTime("LastLoginDateTime").value_or(Clock().Now());
  StoreNow("LastLoginDateTime");
  Prefs().Save();
}

// Has no end of its own: it runs until OnQuit stops the routines. A Tick must not add records to
// listTimes or remove them, as that would invalidate the loop's iterator.
Routine PlayerDataManager::TimerTick() {
  while (true) {
    for (const auto& record : listTimes) record->Tick();
    if (economyParts) economyParts->Tick(*this);
    co_await Seconds(kTickSeconds);
  }
}

void PlayerDataManager::LookUpCountry() {
  const std::string url = WithQuery(Settings().String("geolocation.url") + "/json/",
                                    {{"fields", kLocationFields}, {"key", Settings().String("geolocation.key")}});
  Http().Send({.url = url, .timeout = kLookUpTimeout}, Bind(*this, [this](const HttpResponse& response) {
                if (!response.Ok()) return LogWarning("country lookup failed : {}", response.error);
                try {
                  // A body that does not fit the record throws before the assignment, so
                  // countryCode stays empty and nothing is stored.
                  countryCode = FromJsonText<LocationData>(response.body).countryCode;
                } catch (const RecordError& error) {
                  return LogWarning("country lookup failed : {}", error.what());
                }
                Prefs().SetString("CountryCode", countryCode);
              }));
}

void PlayerDataManager::LoadPurchases() {
  PayCount = StoredCount("P_Count");
  PayTotalDollar = StoredAmount("P_Total");
  LastPayUnixTimeStamp = StoredCount("P_Date");
  EnabledDoubleShopCoin = Prefs().GetInt("P_DoubleShop") != 0;
  // The step index and both gauges are read with the range they may take, 0 to 4 and 0 to 10,
  // because a stored number may be anything.
  StepPackageIndex = StoredCount("StepP_Index", 0, 0, kLastStepPackage);
  SlotLuckyGaugeValue = StoredCount("SlotLuckyGaugeValue", 0, 0, MAX_LUCKY_GAUGE);
  SaintSlotLuckyGaugeValue = StoredCount("SaintSlotLuckyGaugeValue", 0, 0, MAX_LUCKY_GAUGE);
}

void PlayerDataManager::CountPurchase() {
  // Changes memory only, and leaves PayTotalDollar to the caller; SavePayInfo is what hands the
  // figures to the preferences.
  PayCount = SaturatingSum(PayCount, 1);
  LastPayUnixTimeStamp = Utils::ConvertToTimestamp(Clock().UtcNow());
}

void PlayerDataManager::SavePayInfo() {
  Prefs().SetInt("P_Count", PayCount);
  Prefs().SetFloat("P_Total", PayTotalDollar);
  Prefs().SetInt("P_Date", LastPayUnixTimeStamp);
  Prefs().SetInt("P_DoubleShop", EnabledDoubleShopCoin);
}

void PlayerDataManager::IncStepPackageIndex() {
  // Stops at the last step: 3 becomes 4, and 4 stays 4.
  StepPackageIndex = std::min(StepPackageIndex + 1, kLastStepPackage);
  Prefs().SetInt("StepP_Index", StepPackageIndex);
}

void PlayerDataManager::SetBuyBoosterPack(BoosterPackType packType) {
  const std::string key = fmt::format("BuyBoosterV2{}", NameOf(packType));
  // The map and the preferences share one key, "BuyBoosterV2" followed by the pack's name, but
  // only the preferences outlast the run.
  dicSyncToServerEtc[key] = 1;
  Prefs().SetInt(key, 1);
}

void PlayerDataManager::SaveSlotGameData() { Prefs().SetInt("SlotLuckyGaugeValue", SlotLuckyGaugeValue); }

void PlayerDataManager::SaveSaintSlotGameData() {
  Prefs().SetInt("SaintSlotLuckyGaugeValue", SaintSlotLuckyGaugeValue);
}

void PlayerDataManager::LoadLastDailyBonusDate() {
  lastRecvDailyBonusDateTime = StoredTime("LastDailyBonus").value_or(Clock().Now().AddDays(-1));
}

void PlayerDataManager::SetDailyBonusReceived() {
  lastRecvDailyBonusDateTime = Clock().Now();
  StoreNow("LastDailyBonus");
}

void PlayerDataManager::SaveOptionSound() {
  Prefs().SetInt("SoundBGM", IsOnSoundBGM);
  Prefs().SetInt("SoundEffect", IsOnSoundEffect);
  // Storing the switches does not change what is heard, so they are applied here as well as at
  // start.
  ApplySoundOptions();
}

void PlayerDataManager::ApplySoundOptions() const {
  Audio().SetMusicVolume(IsOnSoundBGM ? 1 : 0);
  Audio().SetEffectsEnabled(IsOnSoundEffect);
}

void PlayerDataManager::SetSessionStartDateTimeString() { StoreNow("SessionStartDateTime"); }

void PlayerDataManager::SetSessionEndDateTimeString() { StoreNow("SessionEndDateTime"); }

std::string PlayerDataManager::GetSessionStartDateTimeString() { return Prefs().GetString("SessionStartDateTime"); }

std::string PlayerDataManager::GetSessionEndDateTimeString() { return Prefs().GetString("SessionEndDateTime"); }

std::string PlayerDataManager::GetDeviceID() {
  if (Prefs().GetString("Device").empty()) {
    LogInfo("Use device ID : {}", DeviceIdForAdIdText(appEventTempBox.isUseDeviceIDForADID));
    Prefs().SetString("Device", NewDeviceId());
    // Saved at once: an id lost in a crash would be replaced by a different one at the next start.
    Prefs().Save();
  }
  return Prefs().GetString("Device");
}

}  // namespace plosk
