/*
 * Drives the UI as a player would: input events are queued, the engine runs for a moment, and the
 * outcome is read from the node tree, the draw list or a string that callbacks append to. Most
 * tests share one fixture, whose helpers build named buttons and send strokes through the input
 * queue. Because each click adds its button's name, a single comparison checks both which buttons
 * answered and in what order. The last two tests bypass input and render draw lists to an
 * offscreen renderer, counting the pictures it holds as engine time passes.
 */
#include "engine/ui.hpp"

#include "engine/drawing/atlas.hpp"
#include "engine/drawing/renderer.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/long_list.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text_field.hpp"
#include "support/engine_test.hpp"

namespace plosk {
namespace {

using Kind = InputEvent::Kind;

class UiTest : public EngineTest {
 protected:
  // The name is captured by value, so the callback does not depend on the caller's string living
  // on. Buttons are 100 units square, which the tap positions in the tests rely on.
  Node& AddButton(Node& parent, const std::string& name) {
    Node& button = parent.AddChild(name).SetSize({100, 100});
    button.Add<Button>().OnClick(button, [this, name] { clicks += name; });
    return button;
  }

  // All three events are queued before the engine runs. The release carries no position of its
  // own, so the move before it is what says where the stroke ended.
  void Stroke(Vec2 from, Vec2 to) {
    Input().Push({.kind = Kind::PointerDown, .position = from});
    Input().Push({.kind = Kind::PointerMove, .position = to});
    Input().Push({.kind = Kind::PointerUp});
    engine.RunFor(.06);
  }

  void Tap(Vec2 at = {0, 0}) { Stroke(at, at); }

  std::string clicks;
};

TEST_F(UiTest, InputStaysLockedUntilTheLastLockGoesButNotForTheDevice) {
  AddButton(root, "g");
  Node& device = root.AddChild("Device");
  device.Add<Camera>(1).ignoresInputLock = true;
  AddButton(device, "d").SetLocalX(200);

  // Two holds overlap. With one released, the tap at the origin is still swallowed, while the one
  // at 200 reaches "d" through the camera that ignores locks; "g" answers only after the second
  // release, hence "dg".
  Hold sceneChange = Input().Lock(), coinFlight = Input().Lock();
  sceneChange.reset();
  Tap();
  Tap({200, 0});
  coinFlight.reset();
  Tap();
  EXPECT_EQ(clicks, "dg");
}

TEST_F(UiTest, ATapGoesToWhatIsDrawnInFront) {
  Node& deep = AddButton(root.AddChild("Canvas").Add<Camera>(5).node, "c");
  Node& sorted = AddButton(root, "s").SetSorting({1, 0});
  AddButton(root, "a");
  Node& later = AddButton(root, "b");
  // Listed from front to back: the higher camera, then the higher sorting, then the later sibling.
  // Hiding each button once tapped uncovers the next, so a wrong order would change the letters.
  for (Node* front : {&deep, &sorted, &later}) {
    Tap();
    front->SetActive(false);
  }
  Tap();
  // The release lands 300 units away, well off the button that was pressed, so this stroke must
  // add no letter.
  Stroke({0, 0}, {300, 0});
  EXPECT_EQ(clicks, "csba");
}

TEST_F(UiTest, ADragScrollsRatherThanClicksAndComesToRestInside) {
  auto& view = root.AddChild("View").SetSize({100, 300}).Add<ScrollView>();
  view.content.Add<Layout>(LayoutOptions{.flow = LayoutOptions::Flow::Column, .fitToChildren = true});
  for (const char* name : {"0", "1", "2", "3", "4"}) AddButton(view.content, name);
  // The rows need their places before anything is tapped.
  engine.Step();
  // Row "3" reaches down to this point, 350 units below the content's top, but the view ends 150
  // below its centre. Without clipping the clicks would begin with a "3".
  Tap({0, -200});  // Clipped.
  Tap();
  Stroke({0, 0}, {0, 40});
  // The drag covers only 40 units and its momentum does the rest. Five rows of 100 in a view of
  // 300 leave 200 to scroll, so it must stop at exactly 200. The view's centre then lies 350 down
  // the content, on row "3", where it was 150 down, on row "1", before.
  engine.RunFor(4);
  EXPECT_EQ(view.Offset(), 200);
  Tap();
  EXPECT_EQ(clicks, "13");
}

// A layout that stands still is left alone, but whatever its places follow from puts them right in the same frame.
TEST_F(UiTest, ALayoutFollowsEveryChangeOfItsChildrenOrItsNode) {
  Node& column = root.AddChild("Column").SetSize({100, 300});
  auto& layout = column.Add<Layout>(LayoutOptions{.flow = LayoutOptions::Flow::Column, .align = Anchor::kTop});
  Node& top = column.AddChild("Top").SetSize({100, 50});
  Node& middle = column.AddChild("Middle").SetSize({100, 50});
  Node& bottom = column.AddChild("Bottom").SetSize({100, 50});
  engine.Step();
  const auto bottomY = [&] { return bottom.LocalPosition().y; };
  // The column's top is at 150 and y grows upward: 150 - 50 - 50 leaves the last row's top at 50
  // and its centre at 25.
  EXPECT_EQ(bottomY(), 25);
  // The changes add up, so their order matters. The bottom row goes from 25 to -25, back to 25,
  // then to 75 and 65; each step must differ from the one just before it.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a child grows", [&] { middle.SetSize({100, 100}); }},
      {"one is hidden", [&] { top.SetActive(false); }},
      {"the node grows", [&] { column.SetSize({100, 400}); }},
      {"the spacing changes", [&] { layout.options.spacing = {0, 10}; }},
  };
  for (const auto& [what, change] : changes) {
    const Vec2 before = bottom.LocalPosition();
    change();
    engine.Step();
    EXPECT_NE(bottom.LocalPosition(), before) << what;
    EXPECT_EQ(bottom.LocalPosition().x, 0) << what;
  }
  const Vec2 placed = bottom.LocalPosition();
  // Here the child itself is moved rather than anything its place follows from, and the layout
  // must still put it back.
  bottom.SetLocalPosition({40, 40});
  engine.Step();
  EXPECT_EQ(bottom.LocalPosition(), placed);
}

// Beside a plain column of the same rows, a long list must place each row that it keeps exactly where the column does,
// have the same length, and keep only the few rows near its view.
TEST_F(UiTest, ALongListPlacesTheRowsItKeepsAsAPlainColumnWouldAndKeepsFew) {
  const LayoutOptions column{
      .flow = LayoutOptions::Flow::Column, .spacing = {0, 8}, .align = Anchor::kTop, .fitToChildren = true};
  const auto makeView = [&](float x) -> ScrollView& {
    auto& view = root.AddChild("View", {x, 0}).SetSize({100, 300}).Add<ScrollView>();
    view.content.Add<Layout>(column);
    return view;
  };
  ScrollView &plain = makeView(-200), &windowed = makeView(200);
  auto& rows = windowed.node.Add<LongList>(windowed);
  std::vector<std::pair<Node*, Node*>> twins;
  for (int i = 0; i < 60; ++i) {
    // Heights cycle through 40, 65 and 90 and widths alternate between 90 and 100, so a list that
    // assumed equal rows would misplace them.
    const Vec2 size(90 + i % 2 * 10, 40 + i % 3 * 25);
    Node& mine = windowed.content.AddChild(std::to_string(i)).SetSize(size);
    twins.emplace_back(&plain.content.AddChild(std::to_string(i)).SetSize(size), &mine);
    rows.Add(mine, /*stays=*/i == 50);
  }
  // Rows "40" and "50" are held in the tree by different means, this callback and the flag given
  // to Add; both are looked for after every change.
  rows.mayLeave = [](const Node& row) { return row.name != "40"; };
  // A row that waits outside the tree has no sibling index to set, so the list is told of the move
  // while the plain column's twin is simply reordered.
  rows.Move(*twins[5].second, 1);
  twins[5].first->SetSiblingIndex(1);
  engine.Step();
  rows.Refresh();

  const auto sameAsPlain = [&](std::string_view what) {
    EXPECT_EQ(windowed.content.Size(), plain.content.Size()) << what;
    EXPECT_LT(windowed.content.ChildCount(), 20) << what;
    for (const auto& [theirs, mine] : twins) {
      // Rows out of the tree are skipped, as only those kept are promised a matching place.
      if (mine->Parent() == &windowed.content) EXPECT_EQ(mine->LocalPosition(), theirs->LocalPosition()) << what;
    }
    for (const char* kept : {"40", "50"}) EXPECT_EQ(windowed.content.Find(kept)->Parent(), &windowed.content) << what;
  };
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"at the top", [] {}},
      {"a jump to the end", [&] { plain.ScrollTo(1e6f), windowed.ScrollTo(1e6f); }},
      {"rows in view grow",
       [&] {
         for (size_t i = 55; i < twins.size(); ++i)
           twins[i].first->SetSize({90, 200}), twins[i].second->SetSize({90, 200});
       }},
      {"one is hidden", [&] { twins[57].first->SetActive(false), twins[57].second->SetActive(false); }},
      {"a jump to the middle", [&] { plain.ScrollTo(2000), windowed.ScrollTo(2000); }},
      // The list keeps the rows' places between moves, so what changes out of the tree must still be seen.
      {"rows that wait change, go or move, and the view moves a little",
       [&] {
         for (Node* each : {twins[3].first, twins[3].second}) each->SetSize({100, 150});
         for (Node* each : {twins[45].first, twins[45].second}) each->SetActive(false);
         for (Node* each : {twins[20].first, twins[20].second}) each->Destroy();
         // Both nodes are destroyed, so the pair must go before the checks walk the twins again.
         // From here on, an index of 20 or more names the row one further on.
         twins.erase(twins.begin() + 20);
         twins[8].first->SetSiblingIndex(40), rows.Move(*twins[8].second, 40);
         plain.ScrollTo(2010), windowed.ScrollTo(2010);
       }},
      {"a row that waits grows while the view stands still",
       [&] {
         for (Node* each : {twins[2].first, twins[2].second}) each->SetSize({90, 130});
       }},
      {"a drag", [&] { Stroke({200, 0}, {200, 120}), Stroke({-200, 0}, {-200, 120}); }},
  };
  // Each change starts from the state the previous one left, so reordering the table changes what
  // is tested.
  for (const auto& [what, change] : changes) {
    change();
    engine.RunFor(.2);
    sameAsPlain(what);
    // Every row that shows in the plain column is in the tree of the windowed one.
    for (const auto& [theirs, mine] : twins) {
      // Negated because y grows upward, this is how far the row's centre lies below the content's
      // origin. At an offset of 2000, centres between 2000 and 2300 count as showing, 300 being
      // the view's height.
      const float middle = -plain.content.ToLocal(theirs->Position()).y;
      if (theirs->IsActive() && middle > plain.Offset() && middle < plain.Offset() + 300)
        EXPECT_EQ(mine->Parent(), &windowed.content) << what << " " << mine->name;
    }
  }
}

TEST_F(UiTest, ATextFieldErasesWholeCharactersAndReportsAtEnter) {
  Node& box = root.AddChild("Field").SetSize({100, 40});
  auto& field = box.Add<TextField>(box.Add<Text>("", TextLook{}));
  field.onEditEnd.Connect(box, [this](const std::string& text) { clicks += text; });
  Tap();
  // The second character takes three bytes in UTF-8. One Backspace must remove all three, or the
  // reported text would be "a" followed by broken bytes.
  Input().Push({.kind = Kind::Text, .text = "aあ"});
  Input().Push({.kind = Kind::KeyDown, .key = Key::Backspace});
  Input().Push({.kind = Kind::KeyDown, .key = Key::Enter});
  engine.RunFor(.1);
  EXPECT_EQ(clicks, "a");
}

TEST_F(UiTest, ADigitsOnlyFieldDropsWhatIsNotADigit) {
  Node& box = root.AddChild("Field").SetSize({100, 40});
  auto& field = box.Add<TextField>(box.Add<Text>("", TextLook{}));
  field.digitsOnly = true;
  Tap();
  Input().Push({.kind = Kind::Text, .text = "Zq 4ü2"});
  engine.RunFor(.1);
  EXPECT_EQ(field.Value(), "42");
}

TEST_F(UiTest, PicturesOfOnePageShareADrawCallAndATextIsShapedOnce) {
  // The two sprites alternate, so a page for each would break the batch at every image. Sharing
  // one page gives one batch for all 50, and the text makes the second.
  for (int i = 0; i < 50; ++i) AddImage(root, i % 2 ? "ui/star" : "ui/card", {.size = {300, 300}});
  Text& text = root.AddChild("Text").Add<Text>("12", TextLook{});
  const auto textTexture = [this] { return engine.BuildDrawList().batches.back().texture; };
  const Texture* first = textTexture();
  EXPECT_EQ(engine.BuildDrawList().batches.size(), 2u);
  // The width is copied now because the old texture need not outlive the change of text below.
  const int width = first->width;
  text.Set("12");
  EXPECT_EQ(textTexture(), first);
  text.Set("1234");
  EXPECT_GT(textTexture()->width, width);
}

// A new screen's texts are painted by several threads at once; each must come out as it does painted alone.
TEST_F(UiTest, TextsPaintedSideBySideMatchThosePaintedAlone) {
  std::vector<Text*> texts;
  for (int i = 0; i < 12; ++i) {
    Node& node = root.AddChild("Text").SetSize({400, 80});
    texts.push_back(&node.Add<Text>(fmt::format("Level {}", i * 37), TextLook{.outline = 3, .shadow = 2}));
  }
  const auto sizes = [this] {
    std::vector<glm::ivec2> drawn;
    for (const DrawList::Batch& batch : engine.BuildDrawList().batches)
      drawn.emplace_back(batch.texture->width, batch.texture->height);
    return drawn;
  };
  const auto together = sizes();
  ASSERT_EQ(together.size(), texts.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    const std::string value = texts[i]->Value();
    // Setting the same value again would keep the painted texture, as the test above shows. Going
    // through an empty text and drawing in between forces this one to be painted anew, with no
    // other text changing.
    texts[i]->Set("");
    sizes();
    texts[i]->Set(value);
    EXPECT_EQ(sizes()[i], together[i]) << value;
  }
}

// A page that has gone undrawn for a while is let go; it must come back as it was when it is drawn again.
TEST_F(UiTest, APageLetGoIsReadAgainWhenNextDrawn) {
  const auto renderer = Renderer::OpenOffscreen(Screen().Pixels());
  const Sprite& star = Art().Get("ui/star");
  DrawList withStar, empty;
  withStar.pen.clip = Rect::Around({0, 0}, Screen().VisibleSize());
  withStar.Box(*star.texture, Rect::Around({0, 0}, Screen().VisibleSize()), star.uv);
  const TemporaryFolder folder;
  const auto picture = [&](const DrawList& list) {
    renderer->Render(list);
    renderer->SavePicture(folder.path / "frame.png");
    return ReadFile(folder.path / "frame.png");
  };
  const auto first = picture(withStar);
  // Proves that the star shows at all; otherwise the comparison at the end would hold even if the
  // page never came back.
  ASSERT_NE(first, picture(empty));
  engine.RunFor(5);
  // The empty list does not draw the star, so its idle time keeps growing: still held after 5
  // seconds, gone after 11.
  renderer->Render(empty);
  EXPECT_EQ(renderer->PicturesHeld(), 1u);
  engine.RunFor(6);
  renderer->Render(empty);
  EXPECT_EQ(renderer->PicturesHeld(), 0u);
  EXPECT_EQ(picture(withStar), first);
  EXPECT_EQ(renderer->PicturesHeld(), 1u);
}

// Entering a scene, its pages take the place of the ones it no longer draws at once, rather than after they idle.
TEST_F(UiTest, PagesThatANewSceneNoLongerDrawsAreLetGoAsItsOwnArrive) {
  const auto renderer = Renderer::OpenOffscreen(Screen().Pixels());
  const auto drawing = [](std::initializer_list<std::string_view> names) {
    DrawList list;
    list.pen.clip = Rect::Around({0, 0}, Screen().VisibleSize());
    for (const std::string_view name : names) {
      const Sprite& sprite = Art().Get(name);
      list.Box(*sprite.texture, Rect::Around({0, 0}, Vec2(100)), sprite.uv);
    }
    return list;
  };
  // Idle time is too short to matter here. Drawing nothing keeps the star's page, and the wheel's
  // arrival replaces it, leaving 1. In the last frame the star goes undrawn again, but no new page
  // arrives, so both stay held.
  const struct {
    DrawList list;
    size_t held;
  } frames[] = {
      {drawing({"ui/star"}), 1},
      {drawing({}), 1},
      {drawing({"rewards/wheel_free"}), 1},
      {drawing({"rewards/wheel_free", "ui/star"}), 2},
      {drawing({"rewards/wheel_free"}), 2},
  };
  for (size_t frame = 0; frame < std::size(frames); ++frame) {
    engine.Step();
    renderer->Render(frames[frame].list);
    EXPECT_EQ(renderer->PicturesHeld(), frames[frame].held) << frame;
  }
}

}  // namespace
}  // namespace plosk
