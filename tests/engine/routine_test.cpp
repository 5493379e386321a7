/*
 * Drives coroutines, tweens and clip animations through a stepped engine and checks where each one
 * stops when its owner, pooled life, scheduler or group ends. Most routine tests start the same
 * two-level coroutine, let time pass, and read from a vector of steps how far it came. A guard
 * passed by value lives in the coroutine's frame, so the count that issued it tells whether that
 * frame is still there. The tween and animator tests compare the node's pose at chosen moments
 * instead.
 */
#include "engine/clips/animator.hpp"
#include "engine/scene/pool.hpp"
#include "engine/scene/templates.hpp"
#include "support/engine_test.hpp"

namespace plosk {
namespace {

using testing::ElementsAre;
using RoutineTest = EngineTest;
using TweenTest = EngineTest;

// A full run records 1, 2, 3. One that is stopped at the wait leaves 1, 2, and one whose deed
// throws leaves 2, 3.
struct Actor : Component {
  Routine Inner(Action deed, std::vector<int>* steps) {
    co_await NextFrame();
    deed();
    // The mark is read through the actor after the deed, so the expected 1 relies on a destroyed
    // or despawned actor staying readable for the rest of this step.
    steps->push_back(mark);
  }

  Routine Act(Action deed, std::vector<int>* steps, Hold /*guard*/ = {}) {
    co_await Inner(std::move(deed), steps);
    steps->push_back(2);
    co_await Seconds(.1);
    steps->push_back(3);
  }

  int mark = 1;
};

TEST_F(RoutineTest, OneThatEndsItsOwnOwnerGoesOnToItsNextWait) {
  Templates::Current().Add("Actor", [](Node& node) { node.Add<Actor>(); });
  Pool& pool = root.AddChild("Pool").Add<Pool>("Actors");
  // Each deed ends the actor from inside the routine that is running on it. Spawning right after
  // the despawn may hand the same node back, and the old routine must not carry on in that new
  // life.
  const std::map<std::string, std::function<void(Actor&)>> deeds{
      {"destroy", [](Actor& actor) { actor.node.Destroy(); }},
      {"deactivate", [](Actor& actor) { actor.node.SetActive(false); }},
      {"despawn", [](Actor& actor) { Pool::Despawn(actor.node); }},
      {"despawn and spawn", [&](Actor& actor) { Pool::Despawn(actor.node), pool.Spawn("Actor"); }},
      {"stop", [](Actor& actor) { actor.StopRoutines(); }},
  };
  for (const auto& [name, deed] : deeds) {
    std::vector<int> steps;
    const HoldCount guards;
    Actor& actor = pool.Spawn<Actor>("Actor");
    actor.Start(actor.Act([&] { deed(actor); }, &steps, guards.Take()));
    engine.RunFor(1);
    // The deed does not cut the running step short: 2 is still recorded, and only the wait of .1
    // is never returned from, though a whole second passes.
    EXPECT_THAT(steps, ElementsAre(1, 2)) << name;
    EXPECT_FALSE(guards.IsHeld()) << name;
  }
}

TEST_F(RoutineTest, TheSecondSchedulerStopsAsAWholeFromInside) {
  std::vector<int> stopper, bystander;
  Actor& actor = root.AddChild("Actor").Add<Actor>();
  SecondScheduler().Start(actor.Act([] { SecondScheduler().StopAll(); }, &stopper));
  // Started second, so it is still waiting for its first frame when the stopper's deed stops
  // everything. That is why it records nothing at all.
  SecondScheduler().Start(actor.Act([] {}, &bystander));
  engine.RunFor(1);
  EXPECT_THAT(stopper, ElementsAre(1, 2));
  EXPECT_THAT(bystander, ElementsAre());
}

TEST_F(RoutineTest, OneOnAnotherOwnerOutlastsItsObject) {
  std::vector<int> steps;
  Actor& actor = root.AddChild("Actor").Add<Actor>();
  // The inner routine comes in as a parameter because parameters move into the coroutine's frame.
  // A capture would die with the temporary lambda at the end of this statement.
  SecondScheduler().Start([](Routine act) -> Routine {
    co_await Seconds(.5);
    co_await act;
  }(actor.Act([] {}, &steps)));
  // The scheduler owns the routine, not the actor, so this stops nothing, and the second that
  // follows covers both waits, .5 and .1.
  actor.node.Destroy();
  engine.RunFor(1);
  EXPECT_THAT(steps, ElementsAre(1, 2, 3));
}

TEST_F(RoutineTest, AFaultEndsOnlyTheRoutineItHappensIn) {
  std::vector<int> steps;
  Actor& actor = root.AddChild("Actor").Add<Actor>();
  actor.Start(actor.Act([] { throw std::runtime_error("oops"); }, &steps));
  engine.RunFor(1);
  // The throw skips the 1 inside the inner routine, but the outer one that awaits it goes on to 2
  // and 3.
  EXPECT_THAT(steps, ElementsAre(2, 3));
  EXPECT_EQ(log.TakeFaults().size(), 1u);
}

// The one that lasts longest is stopped, wherever it stands among those that have ended and been let go.
TEST_F(RoutineTest, AGroupStopsWhatStillRunsWhicheverEndedFirst) {
  const auto wait = [](double seconds, Hold /*guard*/) -> Routine { co_await Seconds(seconds); };
  // At .25 the waits of .1 and .2 are over and only .3 runs. The three orders put that one first,
  // in the middle and last.
  for (const auto& lengths : {std::array{.3, .1, .2}, {.1, .3, .2}, {.1, .2, .3}}) {
    RoutineGroup group;
    const HoldCount guards;
    for (const double seconds : lengths) group.Start(wait(seconds, guards.Take()));
    engine.RunFor(.25);
    EXPECT_TRUE(guards.IsHeld());
    group.StopAll();
    EXPECT_FALSE(guards.IsHeld());
    // A group that was stopped as a whole must still take and finish new routines.
    const RoutineHandle again = group.Start(wait(.1, {}));
    engine.RunFor(.2);
    EXPECT_FALSE(again.IsRunning());
  }
}

// A routine's locals may start another routine in its group as they go, even while the group itself goes.
Routine WaitHolding(double seconds, Hold /*guard*/) { co_await Seconds(seconds); }

// Both references are used when the frame is destroyed, not just while the body runs, so the group
// and the count must outlive the frame.
Routine StartOnTheWayOut(RoutineGroup& into, const HoldCount& guards) {
  struct OnTheWayOut {
    std::function<void()> leave;
    ~OnTheWayOut() { leave(); }
  };
  const OnTheWayOut last{[&into, &guards] { into.Start(WaitHolding(5, guards.Take())); }};
  co_await Seconds(5);
}

TEST_F(RoutineTest, AGroupThatGoesStopsWhatItsStoppingStarted) {
  const HoldCount guards;
  auto group = std::make_unique<RoutineGroup>();
  group->Start(StartOnTheWayOut(*group, guards));
  // Destroying the group destroys the waiting frame, whose local then starts a five-second routine
  // in the very group that is going. The guard is free afterwards only if that late one was
  // stopped too.
  group.reset();
  EXPECT_FALSE(guards.IsHeld());
  engine.RunFor(1);
}

struct StartMark : Component {
  explicit StartMark(std::vector<std::string>* log) : log(log) {}
  void OnStart() override { log->push_back(node.name + " started"); }
  std::vector<std::string>* log;
};

Routine LoadAndShow(std::vector<std::string>* log) {
  co_await LoadSceneAdditive("Scene", SceneLoad::AtOnce);
  log->push_back("loaded");
  Node::Root().AddChild("Row").Add<StartMark>(log);
  // Resumes once the row added just above has had its start, so "shown" comes after "Row started".
  co_await AfterStarts();
  log->push_back("shown");
}

TEST_F(RoutineTest, ASceneLoadedAtOnceAndWhatItsShowAddsStartBeforeTheFrameIsDrawn) {
  std::vector<std::string> log;
  Templates::Current().Add("Scene", [&log](Node& node) { node.Add<StartMark>(&log); });
  LastingRoutines().Start(LoadAndShow(&log));
  const int64_t frame = Time().frame;
  // A single step has to cover the load, both starts and both resumptions, hence the frame number
  // that rises by exactly one.
  engine.Step();
  EXPECT_THAT(log, ElementsAre("Scene started", "loaded", "Row started", "shown"));
  EXPECT_EQ(Time().frame, frame + 1);
}

TEST_F(RoutineTest, AFreezeHoldsBackOnlyScaledWaits) {
  const auto wait = [](auto timer) -> Routine { co_await timer; };
  const RoutineHandle scaled = LastingRoutines().Start(wait(Seconds(.1)));
  const RoutineHandle unscaled = LastingRoutines().Start(wait(UnscaledSeconds(.1)));
  // While this is held, the unscaled wait runs out and the scaled one gains nothing. After the
  // release the scaled one therefore still needs its whole .1: it is running at .08 and done one
  // step later.
  Hold freeze = Time().freezes.Take();
  engine.RunFor(.1);
  EXPECT_FALSE(unscaled.IsRunning());
  freeze.reset();
  engine.RunFor(.08);
  EXPECT_TRUE(scaled.IsRunning());
  engine.Step();
  EXPECT_FALSE(scaled.IsRunning());
}

TEST_F(TweenTest, EveryEaseLandsExactlyAndOnTime) {
  // The odd offset and scale of the parent make the world target pass through inexact float
  // conversions, yet the end is compared for equality.
  Node& node = root.AddChild("Parent", {3.3f, 1}).SetScale(.7f).AddChild("Node");
  // Linear is taken as the last ease; one numbered after it would go untested.
  for (int ease = 0; ease <= static_cast<int>(Ease::Linear); ++ease) {
    // The target differs for each ease, so that every tween has a way to go from where the last
    // one landed.
    const Vec2 target(301.7f - static_cast<float>(ease), .1f);
    const Tween tween = node.MoveTo(target, .2f).Delay(.1f).Ease(static_cast<Ease>(ease));
    // Delay and length add up to .3, so at .28 it still plays and the next step ends it.
    engine.RunFor(.28);
    EXPECT_TRUE(tween.IsPlaying());
    engine.Step();
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(node.Position(), target);
  }
}

TEST_F(TweenTest, ASequenceLoopsItsPartsAndPunchesEndWhereTheyBegan) {
  Node& node = root.AddChild("Node");
  int calls = 0;
  Sequence(node)
      .Append(node.LocalMoveXTo(10, .1f).Loops(2, LoopType::Yoyo))
      .Join(node.PunchScale({1, 1}, .2f))
      .Call([&] { ++calls; })
      .Append(node.Shake(9, .2f))
      .Loops(3);
  // One round lasts .4: two legs of .1 with the punch alongside, then .2 of shaking. At .5 the
  // second round is .1 old, which is the far end of the yoyo, x = 10.
  engine.RunFor(.5);
  EXPECT_NEAR(node.LocalPosition().x, 10, .01);
  engine.RunFor(2);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(node.LocalPosition(), Vec2(0));
  EXPECT_EQ(node.Scale(), Vec2(1));
}

TEST_F(TweenTest, OneDiesUncompletedWithItsNodeOrItsPooledLife) {
  Templates::Current().Add("Thing", [](Node&) {});
  Pool& pool = root.AddChild("Pool").Add<Pool>("Things");
  // The plus turns the lambda into a plain function pointer, so that both entries of the list have
  // one type.
  for (const auto end : {+[](Node& node) { node.Destroy(); }, &Pool::Despawn}) {
    Node& thing = pool.Spawn("Thing");
    thing.ScaleTo(2, .1f).OnComplete([] { ADD_FAILURE(); });
    end(thing);
    engine.RunFor(.2);
  }
  // A tween still working on the spare would have brought it to 2 by now.
  EXPECT_EQ(pool.Spawn("Thing").Scale(), Vec2(1));
}

TEST_F(TweenTest, AnAnimatorReturnsToTheFlaggedClipAndThenToTheBuiltPose) {
  Node& piece = root.AddChild("Piece");
  Node& body = piece.AddChild("Body", {0, 5});
  auto& animator = piece.Add<Animator>();
  animator.AddTriggered("setBounce",
                        {.name = "Bounce", .length = .2f, .tracks = {{"Body", Channel::Y, {{0, 0}, {.2f, 20}}}}});
  animator.AddFlagged("isHint",
                      {.name = "Hint", .length = 1, .loop = true, .tracks = {{"Body", Channel::Scale, {{0, 2}}}}});
  animator.SetBool("isHint", true);
  animator.SetTrigger("setBounce");
  engine.RunFor(.1);
  // Halfway through the bounce its track gives 10, which is added to the built height of 5.
  EXPECT_NEAR(body.LocalPosition().y, 15, .01);
  // The triggered clip plays alone: the flagged hint, which would set 2, has no effect until the
  // bounce is over.
  EXPECT_EQ(body.Scale().x, 1);
  engine.RunFor(.2);
  EXPECT_EQ(body.LocalPosition().y, 5);
  EXPECT_EQ(body.Scale().x, 2);
  // Switching the piece off and on drops the flag as well, so the scale returns to the built 1.
  piece.SetActive(false).SetActive(true);
  engine.Step();
  EXPECT_EQ(body.Scale().x, 1);
  // With nothing to play it is left out of the frame, and a trigger brings it back.
  engine.RunFor(.5);
  animator.SetTrigger("setBounce");
  engine.RunFor(.1);
  EXPECT_NEAR(body.LocalPosition().y, 15, .01);
}

}  // namespace
}  // namespace plosk
