#include "playerdata/records/encodings.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "playerdata/records/data_encryption.hpp"

namespace plosk {
namespace {

const DataEncryption kCipher("0123456789abcdef0123456789abcdef");

// From `openssl enc -aes-256-ecb -a -A` with that key.
constexpr std::string_view kPlain = R"([{"name":"Crème"}])";
constexpr std::string_view kEnciphered = "S6aUjiWKfUl5hpQ5yfCErsA/3KTWwSBAAVtkxIgtMS0=";

TEST(DataEncryption, AgreesWithOpenSsl) {
  EXPECT_EQ(kCipher.EncryptString(kPlain), kEnciphered);
  EXPECT_EQ(kCipher.DecryptString(std::string(kEnciphered)), kPlain);
  EXPECT_EQ(kCipher.DecryptString(fmt::format(" \n{}\r\n", kEnciphered)), kPlain);
}

TEST(DataEncryption, DamagedTextsGiveNothing) {
  for (size_t length = 1; length < kEnciphered.size(); ++length) {
    EXPECT_EQ(kCipher.DecryptString(std::string(kEnciphered.substr(0, length))), std::nullopt) << length;
  }
  for (const char* text : {"====", "!!!!", "<html></html>"}) EXPECT_EQ(kCipher.DecryptString(text), std::nullopt);
}

TEST(Base64, DecodesWhatItEncodes) {
  std::string bytes;
  for (int length = 0; length < 80; ++length) {
    EXPECT_EQ(DecodeBase64(EncodeBase64(bytes)), bytes) << length;
    bytes += static_cast<char>(length * 167 + 13);
  }
}

TEST(Base64, RefusesWhatIsNotOfTheAlphabetOrPadding) {
  const std::pair<std::string_view, std::optional<std::string_view>> kCases[] = {
      {"", ""},       {"QQ==", "A"}, {"QUI=", "AB"},  {"QUJD", "ABC"},  {"+/+/", "\xfb\xff\xbf"},
      {"Q===", {}},   {"QQ=A", {}},  {"=QUJ", {}},    {"QUJ", {}},      {"QU J", {}},
      {"QUJD\n", {}}, {"QU-D", {}},  {"QUJ\xc3", {}}, {"QQ==QUJD", {}},
  };
  for (const auto& [text, bytes] : kCases) EXPECT_EQ(DecodeBase64(std::string(text)), bytes) << text;
}

// Decoded a character at a time, for texts without padding.
std::optional<std::string> PlainlyDecoded(std::string_view text) {
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string bytes;
  uint32_t bits = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    const size_t value = kAlphabet.find(text[at]);
    if (value == std::string_view::npos) return std::nullopt;
    bits = (bits << 6) | static_cast<uint32_t>(value);
    if (at % 4 == 3) bytes += {static_cast<char>(bits >> 16), static_cast<char>(bits >> 8), static_cast<char>(bits)};
  }
  return bytes;
}

// Long texts are decoded many characters at once: every character in every place of such a stretch, and the stretch
// ending at the text's end or a group before it, is decoded or refused as it would be alone.
TEST(Base64, DecodesLongTextsAsACharacterAtATime) {
  std::string bytes;
  for (int i = 0; i < 72; ++i) bytes += static_cast<char>(i * 101 + 7);
  const std::string text = EncodeBase64(bytes);
  for (const size_t length : {text.size(), size_t{20}, size_t{24}, size_t{36}, size_t{64}, size_t{68}}) {
    for (size_t place = 0; place < length; ++place) {
      for (int c = 0; c < 256; ++c) {
        // Padding, which the cases above try.
        if (c == '=' && place + 2 >= length) continue;
        std::string changed = text.substr(0, length);
        changed[place] = static_cast<char>(c);
        ASSERT_EQ(DecodeBase64(changed), PlainlyDecoded(changed)) << length << " " << place << " " << c;
      }
    }
  }
}

TEST(Gzip, UnpacksOnlyWholeStreams) {
  std::string text;
  for (int i = 0; i < 100000; ++i) text += std::to_string(i * 7919);
  const std::string packed = Gzip(text);
  EXPECT_EQ(Gunzip(packed), text);
  EXPECT_EQ(Gunzip(packed.substr(0, packed.size() - 1)), std::nullopt);
  EXPECT_EQ(Gunzip("plain"), std::nullopt);
}

}  // namespace
}  // namespace plosk
