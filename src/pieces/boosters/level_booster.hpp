#pragma once

#include "pieces/boosters/booster.hpp"
#include "shell/sound/sfx_index.hpp"

namespace plosk {

class InGameUIBoosterUsingGuide;
class Slot;

// A booster of the bar under the board. Its stock goes down only when a use is complete, and no use costs a move.
class LevelBooster : public Booster {
 public:
  using Booster::Booster;
  // Adds the booster of that type to an empty node.
  static LevelBooster& AddBoosterComponent(Node& button, BoosterType type);

  // The shop that sells boosters for coins, which the economy registers at start. Without it a booster's price is 0
  // and running out of one opens no shop.
  static inline int (*priceOfOne)(BoosterType type) = nullptr;
  static inline void (*openShop)(BoosterType type) = nullptr;

  void CancelBooster() override;

  Ref<InGameUIBoosterUsingGuide> guide;

  void OnCreated() override;

 protected:
  static bool IsBoardReady();
  // Opens the connection-lost popup if not.
  static bool RequireOnline();
  void Select(bool isTutorial);
  void HideSelection();
  void CompleteUseBooster();

 private:
  void CompleteUseItem() const;

  bool mIsTutorial = false;
};

// A booster that is chosen first and then aimed at a cell. A second press drops it.
class TapBooster : public LevelBooster {
 public:
  TapBooster(BoosterType type, std::string guideKey, SFXIndex selectSound)
      : LevelBooster(type), guideKey(std::move(guideKey)), selectSound(selectSound) {}

  void UseBooster(bool isTutorial) override;
  void CancelBooster() override;

  void OnUpdate() override;

 protected:
  virtual bool CheckCanCrush(const Slot& /*cell*/) const { return true; }
  // What it does to the board, while play is stopped.
  virtual Routine Apply(Ref<Slot> cell) = 0;

  // From the tap on a cell until the use is complete; it can no longer be cancelled.
  bool isWorking = false;

 private:
  bool CheckEnableBooster(bool isTutorial) const;
  void OfferMore() const;
  Routine Aim();
  Routine Work(Ref<Slot> cell);

  const std::string guideKey;
  const SFXIndex selectSound;
  RoutineHandle aiming;
};

}  // namespace plosk
