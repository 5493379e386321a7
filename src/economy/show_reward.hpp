#pragma once

#include "economy/store/reward_item_data.hpp"

namespace plosk {

// Opens the reward popup over whatever is open, for a prize that the caller grants.
void ShowReward(RewardItemData prize);

}  // namespace plosk
