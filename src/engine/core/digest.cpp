/*
 * Computes digests with OpenSSL and xxHash and returns them as raw bytes, which may include zeros,
 * so a result's length is the string's size.
 */
#include "engine/core/digest.h"

#include <openssl/evp.h>

// Compiled here rather than linked, which the library's header is made for.
#define XXH_INLINE_ALL
#include <xxhash.h>

#include <array>
#include <stdexcept>

namespace Engine::Digest {
namespace {

std::string Compute(const EVP_MD* algorithm, std::string_view bytes) {
    // Room for OpenSSL's largest digest; only the `size` bytes that were written are returned.
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, algorithm, nullptr) != 1) {
        throw std::runtime_error("the system's cryptography library refused to compute a digest");
    }
    return {digest.begin(), digest.begin() + size};
}

}  // namespace

std::string Md5(std::string_view bytes) {
    return Compute(EVP_md5(), bytes);
}

std::string Sha256(std::string_view bytes) {
    return Compute(EVP_sha256(), bytes);
}

std::string Xxh128(std::string_view bytes) {
    XXH128_canonical_t canonical;
    // The canonical form has the same byte order on every machine, so a digest stored on one
    // matches on another.
    XXH128_canonicalFromHash(&canonical, XXH3_128bits(bytes.data(), bytes.size()));
    return {reinterpret_cast<const char*>(canonical.digest), sizeof canonical.digest};
}

}  // namespace Engine::Digest
