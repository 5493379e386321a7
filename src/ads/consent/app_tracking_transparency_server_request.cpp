/*
 * Posts the game's id and version as JSON text in a form field and reduces the reply to one yes or
 * no, which the response handler passes to the callback.
 */
#include "ads/consent/app_tracking_transparency_server_request.hpp"

#include "engine/core/parse_json.hpp"
#include "engine/scene/signal.hpp"
#include "engine/services/http.hpp"
#include "engine/services/settings.hpp"
#include "playerdata/records/record.hpp"

namespace plosk::AppTrackingTransparencyServerRequest {

void Send(const std::string& id, const std::string& applicationVersion, std::function<void(bool)> callback) {
  const Json packet{{"game_index", id}, {"game_version", applicationVersion}};
  HttpRequest request{
      .method = "POST", .url = Settings().String("consent.configUrl"), .form = {{"packet_param", JsonText(packet)}}};
  Http().Send(std::move(request), [callback = std::move(callback)](const HttpResponse& response) {
    if (!response.Ok()) LogError("{}", response.error);
    // Without exceptions, an unreadable body gives a discarded value in which the flag is not
    // found, so the callback still gets its false.
    const Json answer = ParseJson(response.body, /*allowExceptions=*/false);
    if (response.Ok() && answer.is_discarded()) LogWarning("The tracking consent answer is refused: it cannot be read");
    const Json::json_pointer flag("/return_data/ATT_ENABLE");
    // Only the number 1 counts as yes; 0 or the text "1" gives false. The flag's presence is
    // checked before it is read.
    Invoke(callback, response.Ok() && answer.contains(flag) && answer[flag] == 1);
  });
}

}  // namespace plosk::AppTrackingTransparencyServerRequest
