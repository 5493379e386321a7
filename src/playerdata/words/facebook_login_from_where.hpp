#pragma once

#include "engine/core/named_enum.hpp"

namespace plosk {

// The screen from which a login was started.
PLOSK_ENUM(FacebookLoginFromWhere, Auto_Popup__x__Cleared_Level_, Auto_Popup__x__No_More_Lives, Title_Screen,
           Message_Center, Heart_Request_Popup, Bonus_Level_Popup, Leader_Board__x__Game_Start_Popup,
           Leader_Board__x__Game_Result_Popup, Leader_Board__x__Lobby_Popup, Option_Popup, Get_Help_Request_Popup, ETC);

// What led to a permission being asked for.
PLOSK_ENUM(GetPermissionAccessedBy, AcceptDialog, AutomaticPopup, InvitePopup, LeaderBoard_GameStart,
           LeaderBoard_GameEnd, LeaderBoard_LobbyIcon, GetHelp, AskForLives, MessageCenter, ETC);

// A step of asking to publish.
PLOSK_ENUM(GetPermissionActionType, Impression, Response_Confirm, Response_Later);

}  // namespace plosk
