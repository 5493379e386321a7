#pragma once

#include "economy/events/event_server_data.hpp"
#include "engine/scene.hpp"

namespace plosk {

class Text;

struct ControllerFirstLobby {
  // Switches each live event on or off for the player.
  static void Refresh();
};

struct ControllerLobbyAlertPoup {
  // Queues the event popups that are due to open by themselves.
  static void Refresh();
};

// Keeps an icon for each running event on its node, which lays them out.
class ControllerLobbyIcon : public Component {
 public:
  ControllerLobbyIcon();

  void OnUpdate() override;
  // Opens the event's popup.
  static void SwitchButtonHandler(eEventKey key);

 private:
  struct LobbyIconItem {
    eEventKey key;
    Ref<Node> icon;
    Ref<Text> textRemainTime;
  };

  void Add(eEventKey key, std::string iconName, std::string_view picture);

  std::vector<LobbyIconItem> dictIcon;
};

}  // namespace plosk
