#pragma once

#include "pieces/blockers/block_interface.hpp"

// Blockers that stand still and wait to be broken.
namespace plosk {

// Lies over a piece and keeps it from moving.
class Cover : public BlockInterface {
 public:
  using BlockInterface::BlockInterface;
  void Initialize() override;

 protected:
  // Shows the break at once, and sets the piece free a little later.
  void Break(float seconds);
};

class ChocolateJail : public Cover {
 public:
  ChocolateJail();
  void BlockCrush(int fromCrushId, int subId) override;
};

// A wafer block under up to two coats, which come off one a hit.
class Crunky : public BlockInterface {
 public:
  explicit Crunky(int level);
  void BlockCrush(int fromCrushId, int subId) override;
  // The crumbs of the coat that a block of that level loses.
  static std::string CrushEffectOf(int level);

  int level;
};

// A crate of one to three bottles, which only its own colour can take.
class SpriteDrink : public BlockInterface {
 public:
  explicit SpriteDrink(int id);
  void Initialize() override;
  void BlockCrush(int fromCrushId, int subId) override;
  // Takes a bottle whatever the colour.
  void CrushByForce() override { CrushSpriteDrink(); }

  const int DrinkID;
  int Level = 3;

 private:
  void CrushSpriteDrink();
  void ShowBottles();
};

// Every hit raises the milk by a row. Once it is high enough, all cartons go and crackers begin to drop.
class MilkCarton : public BlockInterface {
 public:
  MilkCarton();
  void Initialize() override;
  void BlockCrush(int fromCrushId, int subId) override;

 private:
  void DestroyMilkCarton();
};

// Takes no hits; only whoever put it there removes it.
class FruitsBox : public BlockInterface {
 public:
  FruitsBox() : BlockInterface({}, "blockers/fruit_box") {}
  void RemoveBlock();
};

}  // namespace plosk
