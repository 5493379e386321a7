/*
 * Packs a command into a form post and takes the answer through unzipping, UnPack and Deliver. The
 * common fields are captured when the command is built, not when it is sent. Fields serves both
 * the request and the error log.
 */
#include "playerdata/server/web_command.hpp"

#include "playerdata/facebook_manager.hpp"
#include "playerdata/player_data_manager.hpp"
#include "playerdata/records/encodings.hpp"
#include "shell/settings/global_setting.hpp"

namespace plosk {
namespace {

constexpr size_t kLongestUrlEncodedValue = 256;
constexpr double kTimeoutSeconds = 60;

std::string GetStoreMarket() {
  switch (GlobalSetting::storeMarket) {
    case StoreMarket::AppStore: return "ios";
    case StoreMarket::AmazonStore: return "amazon";
    case StoreMarket::OneStore: return "onestore";
    case StoreMarket::Canvas: return "f";
    default: return "android";
  }
}

}  // namespace

WebCommandBase::WebCommandBase(std::string subUrl, Json members)
    : SubUrl(std::move(subUrl)),
      common{.device = GetStoreMarket(),
             .device_id = PlayerDataManager::GetDeviceID(),
             .userversion = std::to_string(GlobalSetting::ConfigData.AppVersionNumber),
             .access_token = FacebookManager::AccessToken()},
      members(std::move(members)) {}

Json WebCommandBase::Fields(const ReqPacketBase& base) const {
  Json fields = members;
  // A common field replaces a member of the same name.
  fields.update(ToJson(base));
  return fields;
}

HttpRequest WebCommandBase::Pack(const std::string& baseUrl) const {
  HttpRequest request{
      .method = "POST", .url = baseUrl + SubUrl + (forMapTool ? "?is_mobile=m" : ""), .timeout = kTimeoutSeconds};
  const Json fields = Fields(common);
  for (const auto& [name, value] : fields.items()) {
    // Strings go bare, since dump would put quotes round them; anything else goes as its JSON
    // text.
    request.form.emplace_back(name, value.is_string() ? value.get<std::string>() : value.dump());
    // One long value switches the whole form: 256 bytes still go url-encoded, 257 make it
    // multipart.
    if (request.form.back().second.size() > kLongestUrlEncodedValue) request.multipart = true;
  }
  return request;
}

void WebCommandBase::Complete(std::string body) {
  // A RecordError must not skip Deliver. UnPack sets the result as its last step, so after a
  // failure, as after an empty body, the handler gets null.
  try {
    // The editor's tables come whole, so the text is handed on rather than copied.
    if (common.zip == 1 && !body.empty()) {
      std::optional<std::string> unzipped = Gunzip(body);
      if (!unzipped) throw RecordError("not gzip");
      body = std::move(*unzipped);
    }
    if (!body.empty()) UnPack(std::move(body));
  } catch (const RecordError& error) {
    LogWarning("WebCommand.UnPack Exception({})", error.what());
  }
  if (Deliver()) return;

  // Reached only when the answer reports an error. The token is masked in a copy, which keeps it
  // out of the log and leaves the command unchanged.
  ReqPacketBase masked = common;
  if (!masked.access_token.empty()) masked.access_token = "***";
  LogInfo("Network Error:{} : req :{}", SubUrl, JsonText(Fields(masked)));
  LogWarning("Net IsError()");
}

void WebCommandBase::Abandon() {
  if (forMapTool) Deliver();
}

}  // namespace plosk
