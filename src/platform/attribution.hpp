#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plosk {

using AttributionParameters = std::vector<std::pair<std::string, std::string>>;

struct AttributionSecret {
  int64_t id = 0;
  std::array<int64_t, 4> info{};
};

struct AttributionConfig {
  std::string appToken;
  AttributionSecret secret;
  bool isSandbox = false;
  bool logsVerbosely = false;
  bool launchesDeferredDeepLinks = true;
  bool buffersEvents = false;
  bool sendsInBackground = false;
  AttributionParameters sessionParameters;
};

// One kind of event. The token is a secret; the name is for people.
struct AttributionToken {
  std::string name;
  std::string token;
};

struct AttributionRevenue {
  double amount = 0;
  std::string currency;
  std::string transactionId;
};

struct AttributionEvent {
  AttributionToken kind;
  AttributionParameters callbackParameters;
  std::optional<AttributionRevenue> revenue;
};

// The service that works out where installs come from. It reports nothing back.
class IAttribution {
 public:
  virtual ~IAttribution() = default;
  virtual void StartSession(const AttributionConfig& config) = 0;
  virtual void Track(const AttributionEvent& event) = 0;
};

}  // namespace plosk
