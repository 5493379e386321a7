#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/answer_body.hpp"
#include "backend/table_cache.hpp"
#include "engine/core/files.hpp"
#include "playerdata/records/record.hpp"

namespace plosk::backend {

// Thrown by a handler, before it has changed anything, to refuse a request.
class BadRequest : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Request {
  std::string method;
  std::string path;
  // The query and the form, URL-encoded or multipart.
  std::map<std::string, std::string> fields;
  // By their names in lower case.
  std::map<std::string, std::string> headers;
  std::string body;

  // A field that must be there. These throw BadRequest.
  const std::string& Text(const std::string& name) const;
  int Int(const std::string& name) const;

  // The record filled from the fields that are there.
  template <Record T>
  T As() const {
    T record;
    VisitMembers(record, [this](const std::string& name, auto& member) {
      if (!fields.contains(name)) return;
      if constexpr (requires { member = Text(name); }) {
        member = Text(name);
      } else {
        member = Int(name);
      }
    });
    return record;
  }
};

struct Answer {
  AnswerBody body;
  std::string contentType = "application/json";
  int status = 200;
};

// Appends one member of an object, its name and the value's JSON text, after a comma unless it is the first.
void AppendMember(AnswerBody& text, std::string_view name, std::string_view valueText);
// The same for a kept text, which is sent as it stands.
void AppendMember(AnswerBody& text, std::string_view name, SharedText valueText);
// Appends the members of a JSON object, after a comma unless they are the first.
void AppendMembers(AnswerBody& text, const Json& object);

// What the endpoints share: the table of handlers, which run one at a time, the two folders, and the tables made from
// the content folder.
class Routes {
 public:
  using Handler = std::function<Answer(const Request&)>;

  Routes(Path content, Path state) : content(std::move(content)), state(std::move(state)) {}

  // A path that ends in "*" stands for all that begin that way.
  void Add(std::string method, std::string path, Handler handler);
  // A command of the game server. The handler gives the answer's own members.
  void AddCommand(std::string_view name, std::function<Json(const Request&)> handler);
  // The same, for a handler that appends the text of its members to the answer's, as AppendMember does: a large table
  // is sent as it was kept, without being parsed, written out or copied.
  void AddTextCommand(std::string_view name, std::function<void(const Request&, AnswerBody& answer)> handler);

  // An exception from the handler becomes an error answer.
  Answer Serve(const Request& request);

  // What to do with a state file that is there but does not read as a JSON object.
  enum class OnDamage {
    Refuse,    // Throws, so that the request fails and the file stays for someone to mend.
    SetAside,  // Renames it out of the way and starts empty, for a file that the backend can build again.
  };
  // A JSON object kept in the state folder; empty when it is missing.
  Json LoadState(std::string_view fileName, OnDamage onDamage) const;
  void SaveState(std::string_view fileName, const Json& object) const;
  // Adds one line to a file in the state folder.
  void AppendLog(std::string_view fileName, const Json& entry) const;

  const Path content;
  const Path state;
  TableCache tables{content};

 private:
  struct Route {
    std::string method;
    std::string path;
    Handler handler;
  };

  Answer Dispatch(const Request& request) const;

  std::vector<Route> table;
  std::mutex serving;
};

}  // namespace plosk::backend
