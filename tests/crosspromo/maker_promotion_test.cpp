/*
 * The featured title is followed from the server's answer to the lobby: its row and quit popup,
 * the picture files kept on the disk and the separate promotion popup. A test on the full game
 * enters the lobby, with an answer, a file or the stored LocalImageFiles list changed before or
 * after. Several restart the game, because stored pictures are then read from the disk and only
 * what is missing or refused is fetched. The log, the requests and the files left behind show
 * which way it went.
 */
#include "crosspromo/maker/cm_main.hpp"
#include "crosspromo/maker/vg_cross_promotion.hpp"
#include "crosspromo/promotion_test.hpp"
#include "engine/services/preferences.hpp"
#include "screens/lobby/scene_lobby.hpp"
#include "shell/popups/popup_manager.hpp"
#include "support/lying_media.hpp"

namespace plosk {
namespace {

using testing::ElementsAre;

TEST(FeaturedTitleAnswer, OnlyAOneTurnsThePromotionOn) {
  // The quoted 1 is text and 3.3e25 is too large for an int; both read as 0 instead of spoiling
  // the answer, while 1.0 equals one.
  const std::pair<const char*, int> cases[] = {{"1", 1}, {"1.0", 1}, {"0", 0}, {"\"1\"", 0}, {"3.3e25", 0}};
  for (const auto& [shown, expected] : cases) {
    const std::string answer = fmt::format(R"({{"show_on":{},"xpm_url":"http://x/store"}})", shown);
    EXPECT_EQ(VGCrossPromotion::ReadData(answer).show_on, expected) << shown;
  }
}

// House ads are taken out of the catalogue, so the featured title is the promotion left. Popups
// that open with the lobby are closed, as they would lie over the row.
class MakerPromotionTest : public PromotionTest {
 protected:
  MakerPromotionTest() { catalogue.erase("ads"); }

  void EnterLobby() {
    Launch();
    PopupManager::Instance().CloseAllPopup();
    Do("wait 1");
  }
};

TEST_F(MakerPromotionTest, ShowsItsRowAndQuitPopupAndDownloadsOnlyOnce) {
  EnterLobby();
  EXPECT_EQ(backend.TakeRequests(".png").size(), 3u);
  EXPECT_TRUE(Node::Root().Find("PromotionRow")->Require<VGCrossPromotionImage>().TargetImage->GetSprite());
  FindActive<SceneLobby>()->LevelBallScrollRect->ScrollTo(500);
  Do({"wait 0.1", "tap PromotionRow", "key escape", "wait 1", "tap Download"});
  EXPECT_THAT(TakeOpened(), ElementsAre("/promo/store?title=Pipwhistle+Pond&adgroup=QPV&creative=banner",
                                        "/promo/store?title=Pipwhistle+Pond&adgroup=QPV&creative=front_popup"));
  EXPECT_FALSE(Engine::Current().IsQuitRequested());
  Do("tap OK");
  EXPECT_TRUE(Engine::Current().IsQuitRequested());

  Do({"restart", "wait 3"});
  EXPECT_TRUE(VGCrossPromotion::Instance().GetTexture(VGXPMSource::Popup));
  // The three downloads were taken from the record above, so an empty list means that the pictures
  // came from the disk.
  EXPECT_TRUE(backend.TakeRequests(".png").empty());
}

TEST_F(MakerPromotionTest, WithoutAPromotionTheRowIsHiddenAndBackQuits) {
  // An answer that says no, one that does not parse and a server error must all complete the load
  // and leave no promotion.
  for (const backend::Answer& answer : {backend::Answer{R"({"show_on":0})"}, {"[1"}, {.status = 500}}) {
    Spoil("get_xpm_info", answer);
    EnterLobby();
    EXPECT_TRUE(VGCrossPromotion::Instance().IsCompleted);
    EXPECT_FALSE(Node::Root().Find("PromotionRow")->IsActive());
    Do({"key escape", "wait 0.1"});
    EXPECT_TRUE(Engine::Current().IsQuitRequested());
  }
}

// The row waits after the first episode until a promotion runs, and then stands before the player's episode.
TEST_F(MakerPromotionTest, APromotionThatBeginsInTheLobbyMovesItsRowBeforeThePlayersEpisode) {
  Spoil("get_xpm_info", {R"({"show_on":0})"});
  Launch("--pref LocalGid=100");
  PopupManager::Instance().CloseAllPopup();
  Do("wait 1");
  const auto afterRow = [] {
    const std::vector<Node*> rows = FindActive<SceneLobby>()->LevelBallScrollRect->content.Children();
    const auto row = std::ranges::find(rows, Node::Root().Find("PromotionRow"));
    // Gives the name of the row's next neighbour, or an empty one when the row is missing or last.
    return row != rows.end() && row + 1 != rows.end() ? row[1]->name : "";
  };
  EXPECT_EQ(afterRow(), "Episode2");

  backend.Sabotage({});
  VGCrossPromotion::Instance().LoadData();
  Do("wait 2");
  EXPECT_EQ(afterRow(), "Episode5");
}

TEST_F(MakerPromotionTest, OnlyBareNamesOfPicturesAreFetchedOrDeleted) {
  catalogue["featured"].update({{"icon", "../pond_icon.png"}, {"popup", "MapData.txt"}});
  EnterLobby();
  EXPECT_EQ(log.Count("not the name of a picture"), 2);

  const Path folder = Engine::Current().DataFolder();
  WriteFile(folder / "Keep.txt", "mine");
  Prefs().SetString("LocalImageFiles", R"({"listBanner":["Keep.txt"]})");
  // Eleven pictures, 0 to 10, go into a list of ten, so 0.png is dropped and deleted. Keep.txt was
  // planted in the list beforehand, and must leave the list without being deleted.
  for (int i = 0; i <= 10; ++i) LocalImageFiles::Store(VGXPMSource::Banner, fmt::format("{}.png", i), "picture");
  EXPECT_TRUE(FileExists(folder / "Keep.txt"));
  EXPECT_FALSE(FileExists(folder / "0.png"));
  EXPECT_TRUE(FileExists(folder / "1.png"));
  EXPECT_EQ(Json::parse(Prefs().GetString("LocalImageFiles"))["listBanner"].size(), 10u);
}

TEST_F(MakerPromotionTest, APictureClaimingTooManyPixelsIsRefusedWhetherServedOrStored) {
  EnterLobby();
  const Path folder = Engine::Current().DataFolder();
  const std::string stored = Prefs().GetString("LocalImageFiles");
  const auto texture = [](VGXPMSource source) { return VGCrossPromotion::Instance().GetTexture(source) != nullptr; };

  // A new name makes the game fetch the popup's picture again; the refusal then has to leave both
  // the list and the folder as they were.
  catalogue["featured"]["popup"] = "pond_popup.png";
  WriteFile(backend.content.path / "promo/catalogue.json", catalogue.dump());
  Spoil("pond_popup.png", {PngClaiming(65535, 65535), "image/png"});
  Do({"restart", "wait 3"});
  EXPECT_TRUE(FindActive<SceneLobby>());
  EXPECT_EQ(log.Count("Refusing a picture of 65535 x 65535 pixels"), 1);
  EXPECT_FALSE(texture(VGXPMSource::Popup));
  EXPECT_TRUE(texture(VGXPMSource::Icon) && texture(VGXPMSource::Banner));
  EXPECT_EQ(Prefs().GetString("LocalImageFiles"), stored);
  EXPECT_FALSE(FileExists(folder / "pond_popup.png"));

  // One on the disk is passed over and fetched again.
  WriteFile(folder / "pond_icon.png", PngClaiming(20000, 20000));
  // Earlier requests are discarded, so the one fetch counted below follows from passing over the
  // stored file, whose 20000 x 20000 make 400 million pixels.
  backend.TakeRequests("");
  Do({"restart", "wait 3"});
  EXPECT_EQ(log.Count("Refusing a picture of 20000 x 20000 pixels"), 1);
  EXPECT_TRUE(texture(VGXPMSource::Icon));
  EXPECT_EQ(backend.TakeRequests("pond_icon.png").size(), 1u);
}

TEST_F(MakerPromotionTest, AStoredListThatDoesNotReadIsBegunAnewAndKeepsThePictures) {
  EnterLobby();
  const Path folder = Engine::Current().DataFolder();
  RemovePath(folder / "pond_poster.png");
  // 1e400 is beyond the largest double, so the list as a whole does not parse. The icon and the
  // banner stay on the disk though the new list names neither; the missing poster is fetched and
  // is the one entry.
  Prefs().SetString("LocalImageFiles", R"({"listIcon":["pond_icon.png",1e400]})");
  Prefs().Save();
  Do({"restart", "wait 3"});
  EXPECT_TRUE(VGCrossPromotion::Instance().GetTexture(VGXPMSource::Popup));
  EXPECT_EQ(log.Count("the stored LocalImageFiles cannot be read"), 1);
  EXPECT_EQ(Prefs().GetString("LocalImageFiles"), R"({"listIcon":[],"listPopup":["pond_poster.png"],"listBanner":[]})");
  EXPECT_TRUE(FileExists(folder / "pond_icon.png") && FileExists(folder / "pond_banner.png"));
}

TEST_F(MakerPromotionTest, ThePromotionPopupLeavesNoBlockerUntilItHasATitleToOffer) {
  EnterLobby();
  PopupManager& popups = PopupManager::Instance();
  popups.Open(PopupType::PopupVororuvCrossPromotion);
  Do({"wait 1", "expect popups []"});
  EXPECT_FALSE(popups.GetBackBlockingTransform().IsActive());

  CM_main::Instance().callAppInfo("QPV", "popup", "aos");
  Do("wait 1");
  EXPECT_TRUE(FindActive<SceneLobby>()->ImageVororuvCrossPromotionButtonIcon->node.Parent()->IsActive());
  popups.Open(PopupType::PopupVororuvCrossPromotion);
  Do({"wait 1", "tap OK"});
  EXPECT_THAT(TakeOpened(), ElementsAre("/promo/store?title=Pipwhistle+Pond"));
}

TEST_F(MakerPromotionTest, AFeaturedTitleWhosePicturesDoNotDecodeSaysSoAndIsNotOffered) {
  EnterLobby();
  // The type says PNG but the body is a web page, so only decoding can find it out.
  Spoil(".png", {"<html>come back later</html>", "image/png"});
  CM_main::Instance().callAppInfo("QPV", "popup", "aos");
  Do("wait 1");
  EXPECT_EQ(log.Count("The featured title's picture cannot be shown"), 2);
  PopupManager::Instance().Open(PopupType::PopupVororuvCrossPromotion);
  Do({"wait 1", "expect popups []"});
}

}  // namespace
}  // namespace plosk
