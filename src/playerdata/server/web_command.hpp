#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/services/http.hpp"
#include "playerdata/records/answer_records.hpp"
#include "playerdata/records/request_records.hpp"

namespace plosk {

// Gets the answer, or null for one that is empty or cannot be read, and may take it over. Tie it to its owner with
// Bind.
template <class Answer>
using NetReqCompleteHandler = std::function<void(Answer*)>;

// One request to the game server, with what is to be done with its answer.
class WebCommandBase {
 public:
  // `members` are the request's own; the common ones are filled in here.
  WebCommandBase(std::string subUrl, Json members);
  virtual ~WebCommandBase() = default;

  HttpRequest Pack(const std::string& baseUrl) const;
  // Reads the answer and calls back.
  void Complete(std::string body);
  // No answer will come.
  void Abandon();

  const std::string SubUrl;
  ReqPacketBase common;
  // The editor's commands have an address of their own, and call back with null where the game's are silently lost.
  bool forMapTool = false;

 protected:
  // Throws RecordError. An answer that keeps its text takes it over.
  virtual void UnPack(std::string text) = 0;
  // False when the answer reports an error, and so is kept from the callback.
  virtual bool Deliver() = 0;

 private:
  Json Fields(const ReqPacketBase& base) const;

  Json members;
};

template <class Answer>
class WebCommand : public WebCommandBase {
 public:
  WebCommand(std::string subUrl, Json members, NetReqCompleteHandler<Answer> onComplete = {})
      : WebCommandBase(std::move(subUrl), std::move(members)), OnComplete(std::move(onComplete)) {}

 private:
  void UnPack(std::string text) override {
    if constexpr (std::is_same_v<Answer, ResPacketTableText>) {
      res = Answer::FromText(std::move(text));
      return;
    }
    const Json json = ParseJsonText(text);
    auto answer = FromJson<Answer>(json);
    ReadJson(json, static_cast<ResPacketBase&>(answer));
    answer.originalJson = std::move(text);
    res = std::move(answer);
  }

  bool Deliver() override {
    if (!OnComplete) return true;
    if constexpr (requires { res->IsError(); }) {
      if (res && res->IsError() && res->crypt_fail <= 0) return false;
    }
    OnComplete(res ? &*res : nullptr);
    return true;
  }

  NetReqCompleteHandler<Answer> OnComplete;
  std::optional<Answer> res;
};

}  // namespace plosk
