#pragma once

#include "playerdata/records/table_records.hpp"

namespace plosk {

// So many of one item.
struct RewardItemData {
  ServerItemIndex item_index = ServerItemIndex::None;
  int value = 0;
};

}  // namespace plosk
