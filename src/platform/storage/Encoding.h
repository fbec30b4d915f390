#pragma once

#include <string>
#include <string_view>

/// Standard transformations of byte strings.
namespace tarnwick::Encoding {

/// The 20 bytes of the SHA-1 digest.
std::string Sha1(std::string_view bytes);
/// Standard alphabet, with padding.
std::string Base64(std::string_view bytes);
/// Skips what is not Base64.
std::string FromBase64(std::string text);
/// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

std::string Gzip(std::string_view bytes);
/// Appends the decompressed bytes to `output`. A damaged stream throws std::runtime_error after its sound start.
void Gunzip(std::string_view compressed, std::string& output);

} // namespace tarnwick::Encoding
