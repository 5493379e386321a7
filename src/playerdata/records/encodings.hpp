#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plosk {

// Standard Base64 on one line, with padding.
std::string EncodeBase64(std::string_view bytes);
// In place, as the stored tables are large.
std::optional<std::string> DecodeBase64(std::string text);

std::string Gzip(std::string_view bytes);
// None for damaged data, and for data that would unpack to more than any answer of ours.
std::optional<std::string> Gunzip(std::string_view bytes);

// A text's bytes as the C libraries want them.
inline const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
inline unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace plosk
