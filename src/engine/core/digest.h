#pragma once

#include <string>
#include <string_view>

/// Message digests. Each returns raw bytes: pass them to `Text::ToHex` or `Text::ToBase64`.
namespace Engine::Digest {

/// 16 bytes. For names and checksums only; it is not safe against an attacker.
std::string Md5(std::string_view bytes);

/// 32 bytes.
std::string Sha256(std::string_view bytes);

/// 16 bytes, made many times quicker than either of the others: for telling apart large files that nobody forges.
std::string Xxh128(std::string_view bytes);

}  // namespace Engine::Digest
