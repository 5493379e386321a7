#pragma once

#include <vector>

#include "pieces/blockers/creatures/pest.hpp"
#include "pieces/blockers/layer_blockers.hpp"

namespace plosk {

// Covers one more piece beside its colony after every turn in which neither it nor a child of its was hit.
class GreenSlimeParent : public Pest {
 public:
  void Initialize() override;
  void BlockCrush(int fromCrushId, int subId) override;
  void CrushByBooster(BoosterType booster) override;
  void Breeding() { Start(Breed()); }

  bool CanBreeding = true;

 private:
  // A free piece's cell, and the slime cell that touches it.
  struct Contact {
    Ref<Slot> from, to;
  };

  Routine Breed();
  // A cell that touches the colony in several places is listed once for each, and so is likelier to be taken.
  static void FindContacts(Slot& from, std::vector<Slot*>& searched, std::vector<Contact>& contacts);
};

class GreenSlimeChild : public Cover {
 public:
  GreenSlimeChild();
  void BlockCrush(int fromCrushId, int subId) override;

  Ref<GreenSlimeParent> parentSlime;
};

}  // namespace plosk
