#pragma once

#include "gameloop/level_test.hpp"
#include "playerdata/player_data_manager.hpp"
#include "support/on_screen.hpp"

namespace plosk {

// A player who has had today's free spin, so that nothing covers the lobby.
class LevelScreensTest : public LevelTest {
 protected:
  void BootAt(int level, std::string_view options = "") {
    Boot(fmt::format("--now 2026-03-02T10:00:00 --pref LastDailyBonus=2026-03-02 --pref LocalGid={} {}", level,
                     options));
  }

  // Visible nodes of that name.
  static int Shown(std::string_view name, const Node& below = Node::Root()) {
    if (!below.IsActiveInHierarchy()) return 0;
    int count = below.name == name;
    for (const Node* child : below.Children()) count += Shown(name, *child);
    return count;
  }

  void TapWhenReady(std::string_view button) {
    Do(fmt::format(R"(await buttons has "{}")", button));
    Do(fmt::format("tap {}", button));
  }

  void WatchAd(std::string_view button) {
    TapWhenReady(button);
    Do("wait 6");
    TapWhenReady("CloseAd");
  }

  static PlayerDataManager& player() { return PlayerDataManager::Instance(); }
};

}  // namespace plosk
