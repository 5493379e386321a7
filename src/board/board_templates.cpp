/*
 * Registers, by name, builders that turn a bare node into one of the board's objects, such as a
 * cell, a floor, a gate or a tutorial guide. Picture and Restless do the common work, the second
 * animating the child named "Image" that the first makes. Board code asks
 * ContentAssistant::PutItem for such names, "JellyLayer" for one, so a name has to change in both
 * places.
 */
#include "board/board_templates.hpp"

#include "board/board_manager.hpp"
#include "board/cells/slot.hpp"
#include "board/cells/wall.hpp"
#include "board/spawn_strings.hpp"
#include "engine/clips/animator.hpp"
#include "engine/core/strings.hpp"
#include "engine/drawing/image.hpp"
#include "pieces/animation_object.hpp"
#include "pieces/blockers/rock_candy.hpp"
#include "shell/layers.hpp"

namespace plosk {
namespace {

// What lies between a cell and its piece, from the bottom up.
constexpr Sorting kGravityMark{Layer::kFloors, 20};
// Below jelly and milk at 0 and rock candy at 10, so those floors cover the figure.
constexpr Sorting kFigure{Layer::kFloors, -10};
constexpr Sorting kFloor{Layer::kFloors};
constexpr Sorting kRockCandy{Layer::kFloors, 10};
// Over the board outline, which DrawBoardOutline sorts at 50 in this layer.
constexpr Sorting kGate{Layer::kFloors, 60};
// What lies over the pieces.
constexpr Sorting kPipe{Layer::kFixtures, -10};
constexpr Sorting kFixture{Layer::kFixtures};
constexpr Sorting kMark{Layer::kFixtures, 10};

// The picture is a child named "Image", so that it can move while the object stays put.
Builder Picture(std::string sprite, Sorting sorting) {
  // Captured by value, since the builder runs after this call has returned.
  return [=](Node& node) { AddImage(node.SetSorting(sorting), sprite); };
}

// A picture that swings between two values for ever.
Builder Restless(std::string sprite, Sorting sorting, Channel channel, float from, float to, float period) {
  return [=](Node& node) {
    // Picture goes first, because the track below names the child it makes.
    Picture(sprite, sorting)(node);
    // The last key repeats the first, so the loop has no jump: a portal goes from 1 to .8 at half
    // a second and is back at 1 after one second.
    const Track swing{"Image", channel, {{0, from}, {period / 2, to}, {period, from}}};
    node.Add<Animator>().AddDefault({.name = "Idle", .length = period, .loop = true, .tracks = {swing}});
  };
}

void BuildSlot(Node& node) {
  // This image sits on the cell's own node, where Slot::SetSlotBackground looks for it.
  node.SetSorting({Layer::kCells}).Add<Image>("board/cell_0");
  node.Add<Slot>();
}

void BuildRailSlot(Node& node) {
  BuildSlot(node);
  // BoardManager::SetRailSlot picks out its cells by this flag.
  node.Require<Slot>().isRailRoad = true;
}

void BuildWall(Node& node) {
  Picture("board/wall", kFixture)(node);
  node.Add<Wall>();
}

void BuildMilk(Node& node) {
  node.SetSorting(kFloor).Add<Image>("board/milk");
  // Order 2 leaves 1 free between the milk and its bubbles, where Slot::ShowMilkInflow puts the
  // inflow effect.
  Restless("board/milk_bubbles", {Layer::kFloors, 2}, Channel::Opacity, 1, .3f, 2)(node.AddChild("Bubbles"));
}

// Small and high, so that it hangs between two rows of pieces.
void BuildCowBell(Node& node) {
  Node& bell = node.AddChild("Bell", {0, 12}).SetScale(.75f);
  Restless("board/cow_bell", kMark, Channel::Rotation, -8, 8, 1.6f)(bell);
}

// A buried figure, which stirs when the idle schedule picks it.
class AnimationGingermanUnderTile : public AnimationObject {
 public:
  AnimationGingermanUnderTile() { aniType = IdleAnimationType::GingermanUnderTile; }

 protected:
  // Refused during either jump, so that the stir does not break into it.
  bool CanPlayIdle() const override {
    return !animator->IsPlaying("Rotation_0") && !animator->IsPlaying("Rotation_90");
  }
};

// A freed figure jumps for joy, getting up first if it lay on its side.
Builder Figure(int width) {
  return [=](Node& node) {
    Picture(fmt::format("board/figure_{}x{}", width, 2 * width), kFigure)(node);
    const Track jump{
        "Image", Channel::Scale, {{0, 1}, {.3f, 1.25f, Ease::OutBack}, {.55f, 1.05f}, {.75f, 1.2f}, {1, 1}}};
    const Track getUp{"Image", Channel::Rotation, {{0, 0}, {.5f, -90, Ease::OutBack}}};
    const Track stir{"Image", Channel::Rotation, {{0, 0}, {.25f, 4}, {.6f, -4}, {.95f, 3}, {1.3f, 0}}};
    node.Add<AnimationGingermanUnderTile>();
    // The hold matters for Rotation_90: its picture ends at -90, not at the resting 0.
    node.Add<Animator>()
        .AddTriggered("SetIdle", {.name = "Idle", .length = 1.3f, .tracks = {stir}})
        .AddTriggered("NoRotation", {.name = "Rotation_0", .length = 1, .hold = true, .tracks = {jump}})
        .AddTriggered("Rotation", {.name = "Rotation_90", .length = 1, .hold = true, .tracks = {jump, getUp}});
  };
}

void AddCells(Templates& templates) {
  templates.Add("SlotEmpty", BuildSlot);
  templates.Add("SlotEmptyRail", BuildRailSlot);
  templates.Add("Wall", BuildWall);
  templates.Add("GravityMark", Picture("board/gravity_arrow", kGravityMark));
  for (int kind = 1; kind <= 6; ++kind) {
    templates.Add(fmt::format("Tunnel{}", kind), Picture(fmt::format("board/tunnel_{}", kind), kPipe));
  }
  // PutPortals builds the same name from `chipTypesSimple`; the sprite goes by `chipTypes`, in
  // lower case.
  for (int id = 0; id < MapData::MaxBlockColor; ++id) {
    templates.Add(
        fmt::format("EffPotal{}", BoardManager::chipTypesSimple[id]),
        Restless("board/portal_" + ToLower(BoardManager::chipTypes[id]), kFixture, Channel::Opacity, 1, .8f, 1));
  }
}

void AddGoalFixtures(Templates& templates) {
  templates.Add("JellyLayer", Picture("board/jelly", kFloor));
  templates.Add("MilkLayer", BuildMilk);
  templates.Add("RockCandy", [](Node& node) { node.SetSorting(kRockCandy).Add<RockCandy>(); });
  templates.Add("BringDownStartInfo", Restless("board/bring_down_start", kMark, Channel::Y, -6, -2, 1));
  templates.Add("BringDownEndInfo", Restless("board/bring_down_end", kMark, Channel::Y, 6, 2, 1));
  templates.Add("CowBell", BuildCowBell);
  templates.Add("TumbleValeGate", Picture("board/gate_empty", kGate));
  templates.Add("Eff_TVmode_fillmilk", Picture("board/gate_full", kGate));
  templates.Add("Eff_straw_arrow2", Restless("board/gate_arrow", kMark, Channel::Y, 30, 20, .9f));
  for (int width = 1; width <= 4; ++width) {
    // The name gives height before width, the sprite width before height: width 2 makes
    // "Eff_Saveginger_42" and "board/figure_2x4".
    templates.Add(fmt::format("Eff_Saveginger_{}{}", 2 * width, width), Figure(width));
  }
}

void AddGuides(Templates& templates) {
  // DrawAreaOutlineEffects looks the name up the same way. FrameCells turns this picture and the
  // tutorial's to fit each side, so both must be drawn upright.
  templates.Add(SpawnStringGamePlaying::Get(SpawnStringGamePlayingType::MovableBoardEffect),
                Restless("board/area_frame", kPipe, Channel::Opacity, 1, .65f, 2));
  templates.Add("TutorialOutlineEffect", Restless("board/tutorial_frame", kMark, Channel::Opacity, 1, .6f, 1));
  templates.Add("TutorialGuideCursor", Picture("board/hand", {Layer::kCallouts}));
  templates.Add("DragLine", Picture("board/tutorial_frame", kMark));
}

}  // namespace

void AddBoardTemplates(Templates& templates) {
  AddCells(templates);
  AddGoalFixtures(templates);
  AddGuides(templates);
}

}  // namespace plosk
