/*
 * Checks the order in which nodes and components hear of their lives, and what holds when a hook,
 * handler or update changes the tree in the middle of it. Components write words into a shared
 * diary, and most tests compare the whole diary, so an extra or missing call fails as surely as a
 * misplaced one. Others cover transforms, lookup of components by base class, and pools that reuse
 * nodes. Calls made between steps act on the tree directly, while starts and updates come with the
 * engine's step.
 */
#include "engine/core/random.hpp"
#include "engine/scene/pool.hpp"
#include "support/engine_test.hpp"

namespace plosk {
namespace {

using Diary = std::vector<std::string>;
using testing::ElementsAre;

// Holds the diary by reference, so the diary must outlive every node that carries one of these.
struct Diarist : Component {
  explicit Diarist(Diary& diary) : diary(diary) {}
  void OnCreated() override { diary.emplace_back("created"); }
  void OnEnabled() override { diary.emplace_back("enabled"); }
  void OnStart() override { diary.emplace_back("start"); }
  void OnUpdate() override { diary.emplace_back("update"); }
  void OnDisabled() override { diary.emplace_back("disabled"); }
  void OnDestroyed() override { diary.emplace_back("destroyed"); }
  void OnSpawned() override { diary.emplace_back("spawned"); }
  void OnDespawned() override { diary.emplace_back("despawned"); }
  Diary& diary;
};

// Writes its name in the diary at each update, after which it may do something once, and then sleep until moved.
struct Named : Component {
  Named(Diary& diary, std::string name) : diary(diary), name(std::move(name)) {}
  void OnUpdate() override {
    diary.push_back(name);
    // The action is emptied before it is called, so it runs once, and it may set a new one for the
    // next update without that being wiped.
    if (onUpdate) std::exchange(onUpdate, {})();
    // Comes after the action, so an update always does its work before it goes to sleep.
    if (sleeps) SleepUntilMoved();
  }
  Diary& diary;
  std::string name;
  std::function<void()> onUpdate;
  bool sleeps = false;
};

class SceneTest : public EngineTest {
 protected:
  // The diary is a member of this class and is gone before the base class is torn down. Destroying
  // the children here lets their last hooks write while it still exists.
  ~SceneTest() override { root.DestroyChildren(); }

  Pool& MakePool() {
    Templates::Current().Add("Thing", [this](Node& thing) { thing.Add<Diarist>(diary); });
    return root.AddChild("Pool").Add<Pool>("Things");
  }

  Diary diary;
};

TEST_F(SceneTest, StartWaitsForTheOpenersOwnCalls) {
  Node& thing = root.BuildChild("Thing", [this](Node& node) {
    node.Add<Diarist>(diary);
    diary.emplace_back("built");
  });
  // Written after the node is built and enabled but before any step, this stands for an opener
  // that passes data in. The start must come later, so that it can use that data.
  diary.emplace_back("data handed over");
  engine.Step();
  thing.Destroy();
  engine.Step();
  EXPECT_THAT(diary, ElementsAre("built", "created", "enabled", "data handed over", "start", "update", "disabled",
                                 "destroyed"));
}

TEST_F(SceneTest, ReferencesEmptyAtOnceAndTheirMisuseEndsOnlyThatCall) {
  struct Careless : Component {
    void OnUpdate() override { gone->SetScale(2); }
    Ref<Node> gone;
  };
  Node& parent = root.AddChild("Parent");
  // The assignment fills the component's own reference first, and the test's copy is then made
  // from its result.
  const Ref<Node> child = root.AddChild("A").Add<Careless>().gone = parent.AddChild("Child");
  root.AddChild("B").Add<Diarist>(diary);
  parent.Destroy();
  // Checked before any step: the reference empties with the call to destroy, not when the frame
  // ends.
  EXPECT_FALSE(child);
  engine.Step();
  EXPECT_THAT(log.TakeFaults(), ElementsAre(testing::HasSubstr("Careless::OnUpdate")));
  // The fault in A ends A's update only; B, updated after it in the same frame, still gets its
  // turn.
  EXPECT_EQ(diary.back(), "update");
}

// A frame updates in the order of making whatever is switched on at its turn, also after others have gone from the
// roll. Quiet ones made after "b" move the rest across every place in a word of the roll's bits.
TEST_F(SceneTest, UpdatesGoInTheOrderOfMakingToWhatIsOnAtItsTurn) {
  struct Quiet : Component {
    void OnUpdate() override {}
  };
  for (int quiet = 0; quiet <= 64; ++quiet) {
    SCOPED_TRACE(quiet);
    // Each round begins with an empty tree, and the step lets the nodes of the last round leave
    // before new ones are made.
    root.DestroyChildren();
    engine.Step();
    std::vector<Named*> named;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
      named.push_back(&root.AddChild(name).Add<Named>(diary, name));
      if (named.size() == 2) {
        for (int i = 0; i < quiet; ++i) root.AddChild("quiet").Add<Quiet>();
      }
    }
    const auto frame = [&] {
      diary.clear();
      engine.Step();
      return diary;
    };
    // The pointer stays in the vector so that the later indexes keep their meaning, but it is not
    // used again.
    named[2]->node.Destroy();
    EXPECT_THAT(frame(), ElementsAre("a", "b", "d", "e"));

    named[4]->SetEnabled(false);
    // Runs in the turn of "a", before those of "d" and "e". Switching "d" off therefore costs it
    // this very frame, switching "e" on gains it the same frame, and the new "f" first updates in
    // the next.
    named[0]->onUpdate = [&] {
      named[3]->SetEnabled(false);
      named[4]->SetEnabled(true);
      root.AddChild("f").Add<Named>(diary, "f");
    };
    EXPECT_THAT(frame(), ElementsAre("a", "b", "e"));
    EXPECT_THAT(frame(), ElementsAre("a", "b", "e", "f"));
  }
}

// A sleeper woken before its turn in a frame still takes it; one woken after waits for the next frame, as an
// update that found nothing to do would have done.
TEST_F(SceneTest, ASleeperUntilMovedWakesInItsOwnTurnWhenItOrANodeAboveMoves) {
  Node& box = root.AddChild("box");
  auto& a = root.AddChild("a").Add<Named>(diary, "a");
  auto& b = box.AddChild("b").Add<Named>(diary, "b");
  auto& c = root.AddChild("c").Add<Named>(diary, "c");
  b.sleeps = true;
  const auto frame = [&] {
    diary.clear();
    engine.Step();
    return diary;
  };
  // The first frame lets "b" update once, after which it sleeps and is missing from the next.
  frame();
  EXPECT_THAT(frame(), ElementsAre("a", "c"));

  // Moves the box above "b" before the turn of "b", so it wakes in the same frame.
  a.onUpdate = [&] { box.SetLocalPosition({5, 0}); };
  EXPECT_THAT(frame(), ElementsAre("a", "b", "c"));
  // The turn of "b" has passed by now, so it is missing from this frame and appears in the next.
  c.onUpdate = [&] { b.node.SetScale(2); };
  EXPECT_THAT(frame(), ElementsAre("a", "c"));
  EXPECT_THAT(frame(), ElementsAre("a", "b", "c"));
  // A new parent counts as a move, both here, where the world place is kept, and below, where the
  // local one is. Each wakes it for a single frame.
  box.SetParent(root.AddChild("elsewhere"));
  EXPECT_THAT(frame(), ElementsAre("a", "b", "c"));
  EXPECT_THAT(frame(), ElementsAre("a", "c"));
  box.SetParent(root, Keep::Local);
  EXPECT_THAT(frame(), ElementsAre("a", "b", "c"));
  EXPECT_THAT(frame(), ElementsAre("a", "c"));

  // Once gone, it is not woken.
  b.DestroyComponent();
  box.SetLocalPosition({9, 0});
  EXPECT_THAT(frame(), ElementsAre("a", "c"));
}

// A hook that switches on another part of the tree has it told at once, and the rest of its own switch after.
TEST_F(SceneTest, AHookMaySwitchOtherNodesWhileItsOwnAreBeingTold) {
  struct Greeter : Component {
    Greeter(Diary& diary, std::string name) : diary(diary), name(std::move(name)) {}
    void OnEnabled() override {
      diary.push_back(name);
      if (onEnabled) std::exchange(onEnabled, {})();
    }
    Diary& diary;
    std::string name;
    std::function<void()> onEnabled;
  };
  // Both are switched off before anything is added, so no greeter is told anything until the test
  // switches them on.
  Node &first = root.AddChild("First").SetActive(false), &second = root.AddChild("Second").SetActive(false);
  auto& opener = first.AddChild("a").Add<Greeter>(diary, "a");
  first.AddChild("b").Add<Greeter>(diary, "b");
  for (const char* name : {"x", "y"}) second.AddChild(name).Add<Greeter>(diary, name);
  opener.onEnabled = [&] { second.SetActive(true); };
  first.SetActive(true);
  // "x" and "y" come before "b": the inner switch is told in full while the outer one is still
  // halfway through.
  EXPECT_THAT(diary, ElementsAre("a", "x", "y", "b"));
}

TEST_F(SceneTest, AFarewellHookMayDestroyItsOwnParent) {
  struct Saboteur : Component {
    // The parent's destruction meets a child that is already being destroyed. The diary must show
    // one farewell, not a second one from the parent's side.
    void OnDestroyed() override { node.Parent()->Destroy(); }
  };
  const Ref<Node> parent = root.AddChild("Parent");
  Node& child = parent->AddChild("Child");
  child.Add<Saboteur>();
  child.Add<Diarist>(diary);
  child.Destroy();
  engine.Step();
  EXPECT_FALSE(parent);
  EXPECT_EQ(std::ranges::count(diary, "destroyed"), 1);
}

TEST_F(SceneTest, HandlersDieWithTheirOwnerAndMayBeChangedWhileFiring) {
  Signal<> signal;
  Node &first = root.AddChild("1"), &second = root.AddChild("2"), &third = root.AddChild("3");
  // Changes the list from within a firing: it removes itself and a handler still to come, destroys
  // the owner of another, and adds a new one. None of the three others may run in this emission;
  // the latecomer first hears the second.
  signal.Connect(first, [&] {
    diary.emplace_back("first");
    signal.Disconnect(first);
    signal.Disconnect(second);
    third.Destroy();
    signal.Connect(root, [&] { diary.emplace_back("latecomer"); });
  });
  signal.Connect(second, [&] { diary.emplace_back("second"); });
  signal.Connect(third, [&] { diary.emplace_back("third"); });
  const Action callback = Bind(third, [&] { diary.emplace_back("callback"); });
  signal.Emit();
  engine.Step();
  // Its owner is destroyed, so the bound action does nothing, though the action itself can still
  // be called.
  callback();
  signal.Emit();
  EXPECT_THAT(diary, ElementsAre("first", "latecomer"));
}

TEST_F(SceneTest, PositionsAreExactUnderAScaledAndTurnedParent) {
  // The fixed seed gives the same 500 trials on each run, so a failure can be repeated.
  RandomSource dice(5);
  const auto anywhere = [&] { return Vec2{dice.Range(-400.f, 400.f), dice.Range(-400.f, 400.f)}; };
  Node& board = root.AddChild("Board");
  Node& cell = board.AddChild("Cell", {272, -204});
  Node &child = cell.AddChild("Piece"), &sibling = board.AddChild("Piece");
  const auto jolt = [&] {
    board.SetPosition(anywhere()).SetScale(dice.Range(.3f, 2.f)).SetRotation(dice.Range(0.f, 360.f));
  };
  for (int trial = 0; trial < 500; ++trial) {
    jolt();
    for (const Vec2 place : {anywhere(), Vec2(0)}) {
      ASSERT_EQ(child.SetPosition(place).SetScale(dice.Range(1.f, 2.f)).Position(), place);
    }
    // Under the cell this is a local zero; under the board it is the cell's own local place, {272,
    // -204}. Both must be recovered without rounding error, or the pieces would drift from the
    // cell once the board is jolted again.
    child.SetPosition(cell.Position());
    sibling.SetPosition(cell.Position());
    jolt();
    ASSERT_EQ(child.Position(), cell.Position());
    ASSERT_EQ(sibling.Position(), cell.Position());
  }
}

TEST_F(SceneTest, ReparentingKeepsTheWorldOrTheLocalTransform) {
  Node& turntable = root.AddChild("Turntable", {13.3f, 7}).SetScale(2).SetRotation(90);
  Node& piece = root.AddChild("Piece", {100.1f, -50});
  // With no mode given the world transform is kept: under a parent scaled by 2 and turned by 90,
  // the piece still measures 1 and 0 in the world.
  piece.SetParent(turntable);
  EXPECT_EQ(piece.Position(), Vec2(100.1f, -50));
  EXPECT_EQ(piece.WorldScale(), Vec2(1));
  EXPECT_EQ(piece.WorldRotation(), 0);

  // Its place under the old parent, read last, must not outlive the move.
  Node& passenger = root.AddChild("Passenger", {100.1f, -50});
  EXPECT_EQ(passenger.Position(), Vec2(100.1f, -50));
  passenger.SetParent(turntable, Keep::Local);
  EXPECT_EQ(passenger.LocalPosition(), Vec2(100.1f, -50));
  // Turning (100.1, -50) by 90 gives (50, 100.1), doubling gives (100, 200.2), and the parent's
  // place added gives (113.3, 207.2).
  EXPECT_NEAR(passenger.Position().x, 113.3f, 1e-3f);
  EXPECT_NEAR(passenger.Position().y, 207.2f, 1e-3f);
  EXPECT_EQ(passenger.WorldScale(), Vec2(2));
  EXPECT_EQ(passenger.WorldRotation(), 90);
}

// Takes a diary it has no use for, so that the numbered classes can build either base in the same
// way.
struct Plain : Component {
  explicit Plain(Diary& /*diary*/) {}
};

// More classes than the lookup keeps, every other one a Diarist, so that they come to share its places.
template <int N>
struct Numbered : std::conditional_t<N % 2 == 0, Diarist, Plain> {
  explicit Numbered(Diary& diary) : std::conditional_t < N % 2 == 0, Diarist, Plain > (diary) {}
};

// Makes one child for each number, named after it, so that the test can find the child again at
// run time.
template <int... N>
void AddNumbered(Node& at, Diary& diary, std::integer_sequence<int, N...>) {
  (at.AddChild(std::to_string(N)).Add<Numbered<N>>(diary), ...);
}

TEST_F(SceneTest, AComponentIsFoundByItsBaseHoweverManyClassesWereAskedAbout) {
  AddNumbered(root, diary, std::make_integer_sequence<int, 150>());
  // The second pass asks again after all 150 classes have been looked up, so an answer left behind
  // by another class in a shared place would show.
  for (int pass = 0; pass < 2; ++pass) {
    for (int n = 0; n < 150; ++n) {
      SCOPED_TRACE(n);
      const Node& child = *root.Find(std::to_string(n));
      EXPECT_EQ(child.Get<Diarist>() != nullptr, n % 2 == 0);
      EXPECT_NE(child.Get<Component>(), nullptr);
    }
  }
}

TEST_F(SceneTest, APoolReusesAndTakesASecondDespawn) {
  Pool& pool = MakePool();
  Node& thing = pool.Spawn("Thing").SetScale(3);
  Pool::Despawn(thing);
  // The second call must leave no trace: the diary holds a single "despawned" and a single
  // "disabled".
  Pool::Despawn(thing);
  // The spare comes back as the same node with its scale of 3 undone, and "created" is not written
  // again.
  EXPECT_EQ(&pool.Spawn("Thing"), &thing);
  EXPECT_EQ(thing.Scale(), Vec2(1));
  EXPECT_THAT(diary, ElementsAre("created", "enabled", "spawned", "despawned", "disabled", "enabled", "spawned"));
  EXPECT_NE(&pool.Spawn("Thing"), &thing);
}

TEST_F(SceneTest, ADelayedDespawnSparesALaterLife) {
  Pool& pool = MakePool();
  Node& thing = pool.SpawnFor(1, "Thing");
  Pool::Despawn(thing);
  // Takes the same node out again while the first life's timer of 1 is still pending. At 1.5 that
  // timer has passed without effect, and at 2 the node's own one ends it.
  pool.SpawnFor(2, "Thing");
  engine.RunFor(1.5);
  EXPECT_TRUE(Pool::IsSpawned(thing));
  engine.RunFor(.5);
  EXPECT_FALSE(Pool::IsSpawned(thing));
}

TEST_F(SceneTest, APoolSurvivesDestroyedAdoptedAndNestedInstances) {
  Pool& pool = MakePool();
  Node &piece = pool.Spawn("Thing"), &effect = pool.Spawn("Thing");
  effect.SetParent(piece);
  Pool::Despawn(piece);
  // The effect hung under the piece, and would have shared its fate; despawning the piece hands it
  // back to the pool's node first.
  EXPECT_EQ(effect.Parent(), &pool.node);

  piece.Destroy();
  // Destroyed before its .1 is up, so the delayed despawn finds no instance when the time comes.
  pool.SpawnFor(.1f, "Thing").Destroy();
  Node& stranger = root.AddChild("Stranger");
  // A node that the pool did not make counts as a "Thing" from here on, and is later handed out as
  // a spare.
  pool.Adopt(stranger, "Thing");
  engine.RunFor(.2);
  pool.DespawnAll();
  pool.ReleaseSpares();
  EXPECT_EQ(&pool.Spawn("Thing"), &stranger);
}

TEST_F(SceneTest, APoolKeepsOnlyTheSparesThatItsLastRoundNeeded) {
  Pool& pool = MakePool();
  const std::vector<Ref<Node>> burst = {pool.Spawn("Thing"), pool.Spawn("Thing"), pool.Spawn("Thing")};
  pool.DespawnAll();
  // Three were out at once in the round now ending, so all three spares are kept.
  pool.ReleaseSpares();
  EXPECT_EQ(std::ranges::count(burst, nullptr), 0);

  // A quiet round, whose one instance is still out as it ends.
  Node& kept = pool.Spawn("Thing");
  pool.ReleaseSpares();
  // Only one was needed in this round, so the two idle ones are destroyed and their references are
  // empty. The one still out is left alone.
  EXPECT_EQ(std::ranges::count(burst, nullptr), 2);
  EXPECT_TRUE(Pool::IsSpawned(kept));
  Pool::Despawn(kept);
  EXPECT_EQ(&pool.Spawn("Thing"), &kept);
  // Still only the three of the burst: the last spawn reused the kept node.
  EXPECT_EQ(std::ranges::count(diary, "created"), 3);
}

}  // namespace
}  // namespace plosk
