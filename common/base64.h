#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// The decoders differ in what they forgive. Stored data and peers' tokens rely on each one's habits.
namespace qvx {

/// Always padded, in the URL-safe form too.
std::string base64Encode(const uint8_t* bytes, size_t count, bool urlSafe);
std::string base64UrlEncode(std::string_view text);

/// The value of a character of either alphabet. Raises a Failure for any other.
int base64CharValue(char c);

/// Strict about characters, lax about padding: it may be "=", "." or absent, and ends only its own group of four.
std::string base64Decode(std::string_view text, bool removeLinebreaks);
std::string base64DecodeString(std::string_view text);

/// For ciphertext. Stops at the first padding and refuses nothing: the cipher finds what is damaged.
std::vector<uint8_t> base64DecodeToBytes(std::string_view text);

}  // namespace qvx
