#pragma once

#include "engine/core/named_enum.hpp"
#include "shell/mono_singleton.hpp"

namespace plosk {

class Banner;

PLOSK_ENUM(BannerType, BannerNone = -1, BannerUpdate, GettingToken, CompleteQuest, Max);

// Opens notice banners over everything else. A banner is the template named like its type.
class BannerManager : public MonoSingleton<BannerManager> {
 public:
  BannerManager();

  // Null for a type without a template.
  Banner* Open(BannerType type);
  void Close() { --OpenedBannerCount; }

  int OpenedBannerCount = 0;

 private:
  Node& ParentPopupGroup;
};

}  // namespace plosk
