/*
 * Encrypts by enciphering and then writing Base64, and decrypts by undoing the two in reverse
 * order. Both ways share RunCipher, which works in the buffer that it is handed and gives none
 * when OpenSSL reports a failure.
 */
#include "playerdata/records/data_encryption.hpp"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "playerdata/records/encodings.hpp"

namespace plosk {
namespace {

constexpr size_t kKeyBytes = 32;
constexpr size_t kBlockBytes = 16;

// The order matters: the values 0 and 1 are what EVP_CipherInit_ex takes for decrypting and
// encrypting.
enum class Direction { Decipher, Encipher };

// In place, as a text of the stored tables is large: the cipher never writes ahead of what it has read, and enciphering
// adds at most a block.
std::optional<std::string> RunCipher(std::string_view key, std::string text, Direction direction) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                               EVP_CIPHER_CTX_free);
  // Taken before the text grows, so that the room for padding is not enciphered as input.
  const int length = static_cast<int>(text.size());
  if (direction == Direction::Encipher) text.resize(text.size() + kBlockBytes);
  int body = 0;
  int tail = 0;
  const bool done =
      EVP_CipherInit_ex(cipher.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr, static_cast<int>(direction)) &&
      EVP_CipherUpdate(cipher.get(), Bytes(text), &body, Bytes(text), length) &&
      EVP_CipherFinal_ex(cipher.get(), Bytes(text) + body, &tail);
  if (!done) return std::nullopt;
  // Twenty bytes encipher to a body of 16 and a tail of 16; deciphering those 32 gives 16 and 4,
  // the padding dropped.
  text.resize(body + tail);
  return text;
}

}  // namespace

DataEncryption::DataEncryption(std::string key) : key(std::move(key)) {
  if (this->key.size() != kKeyBytes) throw std::invalid_argument("the table key must have 32 characters");
}

std::string DataEncryption::EncryptString(std::string_view plain) const {
  // A cipher failure surfaces here as std::bad_optional_access.
  return EncodeBase64(RunCipher(key, std::string(plain), Direction::Encipher).value());
}

std::optional<std::string> DataEncryption::DecryptString(std::string text) const {
  const std::string_view trimmed = Trim(text);
  if (trimmed.empty()) return "";
  if (trimmed.size() % 4 != 0) {
    LogWarning("Convert.FromBase64String length not match");
    return std::nullopt;
  }
  // The end is cut before the front, as `trimmed` points into `text` and erasing the front shifts
  // the characters under it.
  text.resize(trimmed.data() - text.data() + trimmed.size());
  text.erase(0, trimmed.data() - text.data());
  std::optional<std::string> bytes = DecodeBase64(std::move(text));
  std::optional<std::string> plain = bytes ? RunCipher(key, std::move(*bytes), Direction::Decipher) : std::nullopt;
  // `bytes` still has a value after being moved from, so it tells which of the two steps failed.
  if (!plain) LogWarning("decrypt failed : {}", bytes ? "bad padding" : "bad Base64");
  return plain;
}

}  // namespace plosk
