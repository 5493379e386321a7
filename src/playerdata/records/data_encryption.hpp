#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plosk {

// The form in which tables are stored: Base64 of AES-256 in ECB mode with PKCS#7 padding.
class DataEncryption {
 public:
  // Throws std::invalid_argument unless the key has 32 bytes.
  explicit DataEncryption(std::string key);

  std::string EncryptString(std::string_view plain) const;
  // None, with the reason logged, for a damaged text.
  std::optional<std::string> DecryptString(std::string text) const;

 private:
  std::string key;
};

}  // namespace plosk
