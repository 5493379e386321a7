#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace plosk::backend {

// A text that stays as it is, shared by whoever holds it: a table's rows as they are kept.
using SharedText = std::shared_ptr<const std::string>;

// An answer's body in parts, sent in turn: the answer's own text, and shared texts, which go to the socket as they
// stand rather than being copied into it. The body holds those until it has been sent, however the tables that kept
// them have changed meanwhile.
class AnswerBody {
 public:
  AnswerBody() = default;
  // Most answers are one text of their own.
  AnswerBody(std::string text);                                    // NOLINT(google-explicit-constructor)
  AnswerBody(const char* text) : AnswerBody(std::string(text)) {}  // NOLINT(google-explicit-constructor)

  AnswerBody& operator+=(std::string_view text);
  AnswerBody& operator+=(SharedText text);

  size_t Size() const;
  bool EndsWith(char c) const;
  // Whether any part is shared, which sending it as one text would copy.
  bool Shares() const;

  // The body as one text; it is moved out when it is one text of the answer's own.
  std::string Text() &&;
  std::string Text() const&;
  // Hands `write` the parts of the bytes from `offset` on, `length` of them, in turn, while it says it took them.
  bool Write(size_t offset, size_t length, const std::function<bool(std::string_view)>& write) const;

 private:
  static std::string_view View(const std::variant<std::string, SharedText>& part);

  std::vector<std::variant<std::string, SharedText>> parts;
};

}  // namespace plosk::backend
