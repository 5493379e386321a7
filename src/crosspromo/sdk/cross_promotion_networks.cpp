/*
 * Turns calls into HTTP requests to the cross-promotion server, and its JSON answers into ratios
 * and ads. Session and ad requests both start from the common fields and go through one generic
 * GET, which takes a reader for the body and ends in the success or the error handler. Downloads
 * write to a file and need no reader, while analytics are PUT as JSON and their answers end in the
 * log. A missing member reads as a default value, so a parsing error means malformed JSON, a wrong
 * type or two ads for one placement.
 */
#include "crosspromo/sdk/cross_promotion_networks.hpp"

#include "crosspromo/sdk/cross_promotion_config.hpp"
#include "engine/core/parse_json.hpp"
#include "engine/core/strings.hpp"
#include "engine/services/wall_clock.hpp"
#include "platform/device_info.hpp"
#include "platform/platform.hpp"
#include "playerdata/records/record.hpp"
#include "shell/settings/global_setting.hpp"

namespace plosk {
namespace {

// These must match the names that CommonFields adds. Renaming a field there and not here would put
// its value in the request log. The mask goes into the logged copy, and the request keeps the real
// value.
constexpr std::array kSecretFields{"key", "user_id"};
constexpr const char* kMask = "hidden";

// Null comes back for a missing member and for a null parent alike, so lookups can be chained: in
// a body without "data", the slots and their fields read as null too. A parent of another type
// that is no object throws.
Json Member(const Json& object, const std::string& name) {
  return object.is_null() ? Json() : object.value(name, Json());
}

// Throws a RecordError for a value of the wrong type, a number that is no whole one or does not fit included.
template <class Value>
Value Read(const Json& object, const std::string& name) {
  Value value{};
  if (const Json member = Member(object, name); !member.is_null()) ReadJson(member, value);
  return value;
}

std::string WireName(auto value) { return ToLower(NameOf(value)); }

// Compares with the lower-case form of the known values, without lowering `name` itself: "banner"
// is found, while "Banner" gives None, as does an empty name.
template <class Enum>
Enum FromWireName(const std::string& name, std::span<const Enum> known) {
  const auto found = std::ranges::find(known, name, WireName<Enum>);
  return found == known.end() ? Enum::None : *found;
}

AdPlacementRatio ReadRatios(const Json& data) {
  if (data.is_null()) LogError("[ZCrossPromotion.AdPlacementRatio] SessionResultData is null.");
  AdPlacementRatio ratios;
  for (const AdType placement : kPromotionPlacements)
    ratios[placement] = Read<int>(data, WireName(placement) + "_placement_ratio");
  return ratios;
}

// A null record does not throw. It gives Id 0, empty texts and None for both enums, which is how
// ReadAds recognises an empty slot.
AdInfo ReadAd(const Json& record) {
  const auto text = [&record](const char* name) { return Read<std::string>(record, name); };
  return {.Id = Read<int>(record, "ad_id"),
          .DestinationName = text("destination_app_name"),
          .LandingType = text("landing_type"),
          .LadingDestination = text("landing_destination"),
          .ImpressionPostbackUrl = text("impression_postback"),
          .PlacementType = FromWireName<AdType>(text("placement_type"), kPromotionPlacements),
          .SkippableTime = Read<int>(record, "skippable_after"),
          .StartAsMute = Read<int>(record, "start_as_muted") == 1,
          .ResourceType = FromWireName<AdResourceType>(text("resource_type"), AllOf<AdResourceType>()),
          .ResourceUrl = text("resource_url")};
}

CrossPromotionNetworks::Ads ReadAds(const Json& data) {
  CrossPromotionNetworks::Ads ads;
  for (const AdType slot : kPromotionPlacements) {
    // The slot says only where to look. The ad is filed under its own placement type, which may
    // differ.
    const AdInfo ad = ReadAd(Member(data, WireName(slot)));
    if (ad.ResourceUrl.empty() && ad.LadingDestination.empty()) continue;
    // emplace leaves the first ad in place and reports the clash. Two ads of unknown type clash as
    // well, since both become None.
    if (!ads.emplace(ad.PlacementType, ad).second) throw std::runtime_error("two ads name the same placement");
  }
  return ads;
}

std::string Describe(const HttpResponse& response) {
  return fmt::format("Error: {} / Message: {}", response.error, response.body);
}

ErrorInfo TransportError(std::string_view tag, const HttpResponse& response) {
  LogWarning("[ZCrossPromotion.{}.OnError] {}", tag, Describe(response));
  return {AdErrorType::NetworkError, Describe(response)};
}

// Invalid UTF-8 is replaced, as dump would otherwise throw on it.
std::string Text(const Json& body) { return body.dump(-1, ' ', false, Json::error_handler_t::replace); }

void Put(const std::string& logType, const std::string& address, const Json& body) {
  Json shown = body;
  for (const char* secret : kSecretFields) {
    // Assigning to an absent name would add it, and the log would show fields that the request
    // does not have, as with the empty body of a postback.
    if (shown.contains(secret)) shown[secret] = kMask;
  }
  LogInfo("[ZCrossPromotion.PutRequest] Put URl: {} / Data: {}", address, Text(shown));
  // The handler is not bound to an object, unlike those of the GETs, so the answer is logged even
  // if the sender is gone by then.
  Http().Send({.method = "PUT",
               .url = address,
               .headers = {{"Content-Type", "application/json"}},
               .body = Text(body),
               .timeout = CrossPromotionConfig::NetworkTimeOut()},
              [logType](const HttpResponse& response) {
                LogInfo("[ZCrossPromotion.AnalyticsProtocol.{}] {}", logType,
                        response.Ok() ? response.body : Describe(response));
              });
}

}  // namespace

AdPlacementRatio CrossPromotionNetworks::ReadSessionAnswer(const std::string& body) {
  return ReadRatios(Member(ParseJson(body), "data"));
}

CrossPromotionNetworks::Ads CrossPromotionNetworks::ReadRequestAnswer(const std::string& body) {
  return ReadAds(Member(ParseJson(body), "data"));
}

HttpFields CrossPromotionNetworks::CommonFields() {
  if (deviceFields.empty()) {
    const IDeviceInfo& device = Platform::Get<IDeviceInfo>();
    // The UTC offset is turned from seconds into whole minutes: 19800 becomes 330.
    deviceFields = {{"device_model", device.Model()},
                    {"os_version", device.OperatingSystem()},
                    {"app_version", GlobalSetting::ConfigData.AppVersion},
                    {"sdk_version", CrossPromotionConfig::SdkVersion},
                    {"screen_width", std::to_string(Screen().Pixels().x)},
                    {"screen_height", std::to_string(Screen().Pixels().y)},
                    {"timezone_offset_minutes", std::to_string(std::lrint(Clock().UtcOffset().count() / 60))}};
  }
  // Adding to a copy keeps the key and the user id from piling up in deviceFields with each call.
  HttpFields fields = deviceFields;
  fields.emplace_back("key", key);
  fields.emplace_back("user_id", userId);
  return fields;
}

template <class Result>
void CrossPromotionNetworks::Get(std::string tag, const std::string& path, const HttpFields& fields,
                                 Result (*read)(const std::string&), std::function<void(const Result&)> onSuccess,
                                 AdErrorHandler onError) {
  HttpFields shown = fields;
  for (auto& [name, value] : shown) {
    if (std::ranges::count(kSecretFields, name) > 0) value = kMask;
  }
  LogInfo("[ZCrossPromotion.GetRequest] Get URl: {}", WithQuery(url + path, shown));

  const auto onAnswer = [=](const HttpResponse& response) {
    if (!response.Ok()) return onError(TransportError(tag, response));
    LogInfo("[ZCrossPromotion.{}.OnSuccess] {}", tag, response.body);
    if (response.body.empty()) return onError({AdErrorType::NetworkResultEmpty, "The result is empty."});
    Result result;
    try {
      result = read(response.body);
    } catch (const std::exception& error) {
      LogError("[ZCrossPromotion.{}.OnSuccess] parsing error / Result: {}", tag, response.body);
      LogError("[ZCrossPromotion.{}.OnSuccess] {}", tag, error.what());
      return onError(
          {AdErrorType::NetworkResultException, fmt::format("Exception occured during parsing / {}", error.what())});
    }
    // This stays outside the try block, so that an exception from the handler is not taken for a
    // parsing error, which would call onError as well.
    onSuccess(result);
  };
  Http().Send({.url = WithQuery(url + path, fields), .timeout = CrossPromotionConfig::NetworkTimeOut()},
              Bind(*this, onAnswer));
}

void CrossPromotionNetworks::SendSessionProtocol(std::function<void(const AdPlacementRatio&)> onSuccess,
                                                 AdErrorHandler onError) {
  Get("SessionProtocol", "/session", CommonFields(), ReadSessionAnswer, std::move(onSuccess), std::move(onError));
}

void CrossPromotionNetworks::SendRequestProtocol(AdType placement, std::function<void(const Ads&)> onSuccess,
                                                 AdErrorHandler onError) {
  HttpFields fields = CommonFields();
  fields.emplace_back("ad_type", WireName(placement));
  Get("RequestProtocol", "/request", fields, ReadRequestAnswer, std::move(onSuccess), std::move(onError));
}

// The address is used as it stands, without the server's base address or the common fields.
void CrossPromotionNetworks::SendDownloadProtocol(const std::string& address, const Path& file, Action onSuccess,
                                                  AdErrorHandler onError) {
  LogInfo("[ZCrossPromotion.GetRequest] Get URl: {}", address);
  const auto onAnswer = [=](const HttpResponse& response) {
    if (!response.Ok()) return onError(TransportError("DownloadProtocol", response));
    LogInfo("[ZCrossPromotion.DownloadProtocol.OnSuccess] {}", file.string());
    // A good HTTP status does not prove that the file was written, so success also needs the file
    // to be there.
    if (FileExists(file)) return onSuccess();
    LogError("[ZCrossPromotion.DownloadProtocol.OnSuccess] Fails to store data / Path: {}", file.string());
    onError({AdErrorType::NetworkResultException, "Exception occured during saving resource"});
  };
  Http().Send({.url = address, .timeout = CrossPromotionConfig::NetworkTimeOut(), .downloadTo = file},
              Bind(*this, onAnswer));
}

void CrossPromotionNetworks::LogAdImpression(const AdInfo& ad) {
  // The postback is optional and goes to the ad's own address with an empty object. The impression
  // is reported to the server either way.
  if (!ad.ImpressionPostbackUrl.empty()) Put("", ad.ImpressionPostbackUrl + "/", Json::object());
  SendAnalytics("impression", ad.Id);
}

void CrossPromotionNetworks::SendAnalytics(const std::string& logType, int adId, const Json& parameters) {
  Json body;
  for (const auto& [name, value] : CommonFields()) body[name] = value;
  body["ad_id"] = std::to_string(adId);
  if (!parameters.is_null()) body["params"] = parameters;
  // The log type is also the path: "click" goes to `url` + "/click".
  Put(logType, url + "/" + logType, body);
}

}  // namespace plosk
