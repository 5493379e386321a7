/*
 * Keeps an answer's body as a list of parts, each a string of its own or a shared text, and reads
 * them back as one run of bytes. Appended strings gather in the last part until a shared text
 * closes it, so the parts keep the order of the appends. View gives both kinds one form, on which
 * the other readers work; it dereferences the shared pointer, which must not be null.
 */
#include "backend/answer_body.hpp"

#include <algorithm>
#include <utility>

namespace plosk::backend {

AnswerBody::AnswerBody(std::string text) { parts.emplace_back(std::move(text)); }

AnswerBody& AnswerBody::operator+=(std::string_view text) {
  if (parts.empty() || !std::holds_alternative<std::string>(parts.back())) parts.emplace_back(std::string());
  std::get<std::string>(parts.back()).append(text);
  return *this;
}

AnswerBody& AnswerBody::operator+=(SharedText text) {
  parts.emplace_back(std::move(text));
  return *this;
}

std::string_view AnswerBody::View(const std::variant<std::string, SharedText>& part) {
  if (const auto* own = std::get_if<std::string>(&part)) return *own;
  return *std::get<SharedText>(part);
}

size_t AnswerBody::Size() const {
  size_t size = 0;
  for (const auto& part : parts) size += View(part).size();
  return size;
}

bool AnswerBody::EndsWith(char c) const {
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
    if (!View(*part).empty()) return View(*part).back() == c;
  }
  return false;
}

bool AnswerBody::Shares() const {
  return std::ranges::any_of(parts, [](const auto& part) { return std::holds_alternative<SharedText>(part); });
}

std::string AnswerBody::Text() && {
  if (parts.size() == 1 && std::holds_alternative<std::string>(parts[0]))
    return std::move(std::get<std::string>(parts[0]));
  return std::as_const(*this).Text();
}

std::string AnswerBody::Text() const& {
  std::string text;
  text.reserve(Size());
  for (const auto& part : parts) text.append(View(part));
  return text;
}

bool AnswerBody::Write(size_t offset, size_t length, const std::function<bool(std::string_view)>& write) const {
  // Each write goes to the socket as a packet of its own, so the short parts between the kept texts are sent together.
  constexpr size_t kGathered = 16 << 10;
  std::string gathered;
  // With nothing gathered this succeeds without calling write; otherwise the exchange leaves the
  // buffer empty for the next run.
  const auto flush = [&] { return gathered.empty() || write(std::exchange(gathered, {})); };
  for (const auto& part : parts) {
    const std::string_view text = View(part);
    // With parts of 3 and 10 bytes, offset 5 and length 4, the first part is skipped, offset
    // becomes 2, and bytes 2 to 5 of the second are sent.
    if (offset >= text.size()) {
      offset -= text.size();
      continue;
    }
    const std::string_view sent = text.substr(offset, length);
    offset = 0;
    length -= sent.size();
    if (sent.size() < kGathered) {
      gathered.append(sent);
    } else if (!flush() || !write(sent)) {
      return false;
    }
    if (length == 0) break;
  }
  return flush();
}

}  // namespace plosk::backend
