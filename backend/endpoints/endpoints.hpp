#pragma once

#include "backend/routes.hpp"

namespace plosk::backend {

// Each family of endpoints has a file of its own in this folder.
void AddTableEndpoints(Routes& routes);
void AddPlayerEndpoints(Routes& routes);
void AddEditorEndpoints(Routes& routes);
void AddNetworkEndpoints(Routes& routes);
void AddPublisherEndpoints(Routes& routes);
void AddPromotionEndpoints(Routes& routes);
void AddSearchEndpoints(Routes& routes);

inline constexpr void (*kEndpointFamilies[])(Routes&) = {
    AddTableEndpoints,     AddPlayerEndpoints,    AddEditorEndpoints, AddNetworkEndpoints,
    AddPublisherEndpoints, AddPromotionEndpoints, AddSearchEndpoints,
};

}  // namespace plosk::backend
