#include "app/application.hpp"

#include <cstdio>
#include <random>

#include "ads/ad_network_manager.hpp"
#include "ads/analytics/app_event_manager.hpp"
#include "ads/analytics/app_event_reporting.hpp"
#include "ads/consent/manager_idfa.hpp"
#include "ads/consent/popup_vg_google_families_policy.hpp"
#include "ads/publisher/zentrel_analytics_manager_wrapper.hpp"
#include "app/save_notice.hpp"
#include "app/scene_first_load.hpp"
#include "app/session.hpp"
#include "board/board_templates.hpp"
#include "crosspromo/maker/promotion_popups.hpp"
#include "crosspromo/tools/sample_code.hpp"
#include "economy/economy_templates.hpp"
#include "economy/store/iap_manager.hpp"
#include "editor/map_tool_manager.hpp"
#include "editor/scene_level_test_tool_start.hpp"
#include "editor/scene_map_tool.hpp"
#include "engine/services/desktop.hpp"
#include "engine/services/profile_lock.hpp"
#include "gameloop/gameloop_templates.hpp"
#include "pieces/blockers/blocker_templates.hpp"
#include "pieces/boosters/booster_kinds.hpp"
#include "pieces/pieces_templates.hpp"
#include "platform/platform.hpp"
#include "platform/standins/attribution_stand_in.hpp"
#include "platform/standins/bidder_stand_ins.hpp"
#include "platform/standins/desktop_services.hpp"
#include "platform/standins/device_stand_in.hpp"
#include "platform/standins/event_log.hpp"
#include "platform/standins/mediation_stand_in.hpp"
#include "platform/standins/social_stand_in.hpp"
#include "platform/standins/store_stand_in.hpp"
#include "playerdata/facebook_manager.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playerdata/server/irv_manager.hpp"
#include "screens/screens_templates.hpp"
#include "shell/popups/popup_manager.hpp"
#include "shell/scenes/scene_control_manager.hpp"
#include "shell/settings/global_setting.hpp"
#include "shell/shell_templates.hpp"
#include "shell/texts/lang_data.hpp"
#include "shell/texts/localizing_string_manager.hpp"
#include "shell/ui/ui_manager.hpp"
#include "shell/ui/ui_overlay_effect_manager.hpp"
#include "shell/ui/update_coin.hpp"

namespace plosk {
namespace {

void AddStandIns(Node& device) {
  device.Add<Platform>();
  device.Add<EventLog>();
  device.Add<DesktopServices>();
  device.Add<DeviceStandIn>();
  device.Add<SocialStandIn>();
  device.Add<StoreStandIn>();
  device.Add<MediationStandIn>();
  device.Add<BidderStandIns>();
  device.Add<AttributionStandIn>();
}

void AddTemplates(Templates& templates) {
  AddShellTemplates(templates);
  AddBoardTemplates(templates);
  AddGameLoopTemplates(templates);
  AddPieceTemplates(templates);
  AddBlockerTemplates(templates);
  AddBlockerEffectTemplates(templates);
  AddBoosterTemplates(templates);
  AddScreenTemplates(templates);
  AddEconomyTemplates(templates);
  AddPromotionTemplates(templates);
}

// Those that must be there from the first frame, in this order; any other is made when it is first asked for.
void CreateManagers() {
  // The returned reference is dropped: the call is there to make the manager, so the order of
  // these lines is the order of creation.
  PlayerDataManager::Instance();
  LocalizingStringManager::Instance();
  SceneControlManager::Instance();
  IRVManager::Instance();
  FacebookManager::Instance();
  AppEventManager::Instance();
  ManagerIDFA::Instance();
  ZentrelAnalyticsManagerWrapper::Instance();
  PopupManager::Instance();
  UIManager::Instance();
  IAPManager::Instance();
  UIOverlayEffectManager::Instance();
}

// Adds the families policy popup and leaves the start of the ad networks to its acceptEvent, so
// until that fires this path does not call AdNetworkInit.
void StartAdsAfterAgeGate() {
  auto& gate = Node::Root().AddChild("FamiliesPolicy").Add<PopupVGGoogleFamiliesPolicy>();
  gate.acceptEvent.Connect(AdNetworkManager::Instance(), &AdNetworkManager::AdNetworkInit);
}

// Said in the system's own box, as no window of this copy is to open. The copy quits once it is read, or after a while
// if nobody is there to read it. Texts that do not read leave only what was written to the console.
void SayAlreadyRunning() try {
  constexpr std::chrono::seconds kReadingTime{15};
  TextTable texts;
  // RunInWindow calls this from a handler, when its engine is already destroyed or was never
  // finished. The texts are therefore read straight into a local table, in the system's language,
  // and not taken from LocalizingStringManager.
  LoadTextTable("Table/LocalizingTextData", ColumnOfLanguage(desktop::Language()), texts);
  desktop::ShowAlert(texts["GAME_ALREADY_RUNNING_TITLE"], texts["GAME_ALREADY_RUNNING_DESC"], kReadingTime);
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
}

// Scene cannot be deduced from the argument, so the caller names it: SceneMapTool with "MapTool"
// gives a root child called MapTool that carries a SceneMapTool.
template <class Scene>
void OpenScene(std::string name) {
  Node::Root().BuildChild(std::move(name), [](Node& root) { root.Add<Scene>(); });
}

}  // namespace

void Launch(StartScene start) {
  // Before anything can report the version, whichever scene comes first.
  GlobalSetting::LoadConfigData();
  AddStandIns(Node::Root().AddChild("Device"));
  AddTemplates(Templates::Current());
  // Sets UIManager::sessionFlow before CreateManagers makes the UIManager, so the manager never
  // runs without its flow.
  RegisterSession();
  RegisterAppEventReporting();
  AppEventManager::isMapTool = &MapToolManager::IsMapTool;
  // Asks the manager at each call, so UpdateCoin gets the balance of that moment and not the one
  // at start.
  UpdateCoin::balance = [] { return PlayerDataManager::Instance().Coin; };
  CreateManagers();
  // The editor and the promotion sample open no gate, so Launch connects no start of the ads for
  // them.
  if (start != StartScene::Editor && start != StartScene::PromoSample) StartAdsAfterAgeGate();
  if (start == StartScene::Game || start == StartScene::LevelTest)
    Node::Root().AddChild("SaveNotice").Add<SaveNotice>();
  switch (start) {
    case StartScene::Game: OpenScene<SceneFirstLoad>("FirstLoad"); break;
    case StartScene::Editor: OpenScene<SceneMapTool>("MapTool"); break;
    case StartScene::LevelTest: OpenScene<SceneLevelTestToolStart>("LevelTestTool"); break;
    case StartScene::PromoSample: Node::Root().AddChild("PromoSample").Add<SampleCode>(); break;
  }
}

// The editor gets its own canvas and 1900 by 900 pixels; what an initialiser does not name keeps
// its default, so the other scenes differ from a default engine only in the title.
EngineOptions OptionsFor(StartScene start) {
  if (start == StartScene::Editor)
    return {.title = "Quendle Plosk: level editor", .canvas = kEditorCanvas, .pixels = {1900, 900}};
  return {.title = "Quendle Plosk"};
}

// The try covers the whole body, so the engine is destroyed before a handler runs. Both handlers
// return 1; only a profile in use also brings up the system's box.
int RunInWindow(StartScene start) try {
  SetConsoleLogLevel(LogLevel::Warning);
  EngineOptions options = OptionsFor(start);
  options.dataFolder = desktop::UserDataFolder("quendle-plosk");
  options.windowed = true;
  options.reachesDesktop = true;
  options.seed = std::random_device{}();
  // The options are moved in, so every field has to be set above this line.
  Engine engine(std::move(options));
  Launch(start);
  engine.Run();
  return 0;
} catch (const ProfileInUse& error) {
  std::fprintf(stderr, "%s\n", error.what());
  SayAlreadyRunning();
  return 1;
} catch (const std::exception& error) {
  std::fprintf(stderr, "%s\n", error.what());
  return 1;
}

}  // namespace plosk
