/*
 * Takes each request to the first route that matches it, one request at a time, and turns what a
 * handler throws into a JSON refusal. Commands of the game server start from a base answer, to
 * which the handler's members are added either as a Json object or as text in a still open one.
 * State files are read and rewritten whole in the state folder, while logs grow by a line.
 */
#include "backend/routes.hpp"

#include <fstream>

#include "engine/core/parse_json.hpp"
#include "engine/core/strings.hpp"
#include "playerdata/records/answer_records.hpp"
#include "playerdata/records/encodings.hpp"

namespace plosk::backend {
namespace {

constexpr std::string_view kGameServerPath = "/quendle_plosk/";

// The game's log and its listeners belong to the main thread of whatever program runs this backend.
Answer Refusal(const Request& request, int status, const std::string& why) {
  fmt::print(stderr, "backend: {} {} refused: {}\n", request.method, request.path, why);
  return {.body = JsonText(ToJson(ResPacketBase{.network_result = status, .message = why})), .status = status};
}

bool Matches(std::string_view pattern, std::string_view path) {
  return pattern.ends_with('*') ? path.starts_with(pattern.substr(0, pattern.size() - 1)) : path == pattern;
}

// Looks the field up itself rather than through Text, because Serve calls this outside Dispatch,
// where a BadRequest would no longer become an answer.
bool WantsGzip(const Request& request) {
  const auto zip = request.fields.find("zip");
  return request.path.starts_with(kGameServerPath) && zip != request.fields.end() && zip->second == "1";
}

// A complete JSON value ends in neither opening bracket, so one at the end means that nothing has
// been added yet.
void AppendComma(AnswerBody& text) {
  if (!text.EndsWith('{') && !text.EndsWith('[')) text += ",";
}

void AppendName(AnswerBody& text, std::string_view name) {
  AppendComma(text);
  text += JsonText(Json(name));
  text += ":";
}

// Echoes the request's order, or 0 without one; an order that is not an integer refuses the
// command before its handler runs.
Json BaseAnswer(const Request& request) {
  return ToJson(ResPacketBase{.order = request.fields.contains("order") ? request.Int("order") : 0});
}

// Moves a damaged file to a name that no earlier damaged one has.
void SetAside(const Path& path) {
  std::error_code error;
  std::string aside = path.string() + ".damaged";
  // Tries "x.json.damaged" first, then "x.json.damaged2", "x.json.damaged3" and so on.
  for (int number = 2; std::filesystem::exists(aside, error); ++number) {
    aside = fmt::format("{}.damaged{}", path.string(), number);
  }
  std::filesystem::rename(path, aside, error);
  fmt::print(stderr, "backend: {} was damaged and has been set aside as {}\n", path.filename().string(), aside);
}

}  // namespace

const std::string& Request::Text(const std::string& name) const {
  const auto field = fields.find(name);
  if (field == fields.end()) throw BadRequest(name + " is missing");
  return field->second;
}

int Request::Int(const std::string& name) const {
  const std::optional<int> number = ParseInt(Text(name));
  if (!number) throw BadRequest(name + " is not an integer");
  return *number;
}

void Routes::Add(std::string method, std::string path, Handler handler) {
  table.push_back({std::move(method), std::move(path), std::move(handler)});
}

void AppendMember(AnswerBody& text, std::string_view name, std::string_view valueText) {
  AppendName(text, name);
  text += valueText;
}

void AppendMember(AnswerBody& text, std::string_view name, SharedText valueText) {
  AppendName(text, name);
  text += std::move(valueText);
}

void AppendMembers(AnswerBody& text, const Json& object) {
  const std::string members = JsonText(object);
  // An empty object is just "{}"; stopping here keeps a stray comma out of the answer.
  if (members.size() <= 2) return;
  AppendComma(text);
  text += std::string_view(members).substr(1, members.size() - 2);
}

void Routes::AddCommand(std::string_view name, std::function<Json(const Request&)> handler) {
  Add("POST", fmt::format("{}{}", kGameServerPath, name), [handler = std::move(handler)](const Request& request) {
    Json answer = BaseAnswer(request);
    // A member from the handler replaces the base answer's member of the same name.
    answer.update(handler(request));
    return Answer{JsonText(answer)};
  });
}

void Routes::AddTextCommand(std::string_view name, std::function<void(const Request&, AnswerBody& answer)> handler) {
  Add("POST", fmt::format("{}{}", kGameServerPath, name), [handler = std::move(handler)](const Request& request) {
    std::string head = JsonText(BaseAnswer(request));
    // Takes off the closing brace, so that the handler can append members to an open object, which
    // is closed after it returns. If the handler throws, this half-made body is dropped and the
    // refusal is built afresh.
    head.pop_back();
    AnswerBody body(std::move(head));
    handler(request, body);
    body += "}";
    return Answer{std::move(body)};
  });
}

Answer Routes::Serve(const Request& request) {
  // Held through the compression too. The mutex is not recursive, so a handler must not call
  // Serve.
  const std::lock_guard lock(serving);
  Answer answer = Dispatch(request);
  if (WantsGzip(request)) return {Gzip(std::move(answer.body).Text()), "application/gzip", answer.status};
  return answer;
}

Answer Routes::Dispatch(const Request& request) const {
  try {
    for (const Route& route : table) {
      // The first match wins, so an exact path has to be added before a starred one that covers
      // it.
      if (route.method == request.method && Matches(route.path, request.path)) return route.handler(request);
    }
    // BadRequest is itself a std::exception, so it has to be caught first to give 400 rather than
    // 500.
    return Refusal(request, 404, "no such endpoint");
  } catch (const BadRequest& error) {
    return Refusal(request, 400, error.what());
  } catch (const std::exception& error) {
    return Refusal(request, 500, error.what());
  }
}

Json Routes::LoadState(std::string_view fileName, OnDamage onDamage) const {
  const Path path = state / fileName;
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return Json::object();
  // A file that exists but cannot be read becomes an empty text, which is no JSON object and so
  // counts as damaged.
  Json object = ParseJson(ReadFile(path).value_or(""), /*allowExceptions=*/false);
  if (object.is_object()) return object;
  if (onDamage == OnDamage::Refuse) throw std::runtime_error(fmt::format("the state file {} is damaged", fileName));
  SetAside(path);
  return Json::object();
}

void Routes::SaveState(std::string_view fileName, const Json& object) const {
  if (!WriteFile(state / fileName, JsonText(object))) throw std::runtime_error("the state folder cannot be written");
}

void Routes::AppendLog(std::string_view fileName, const Json& entry) const {
  std::filesystem::create_directories(state);
  std::ofstream log(state / fileName, std::ios::app);
  // Flushed inside the check, so that a failed write shows here and not unseen at closing; a file
  // that could not be opened fails it as well.
  if (!(log << JsonText(entry) << '\n' << std::flush)) throw std::runtime_error("the log cannot be written");
}

}  // namespace plosk::backend
