/*
 * Builds a binary glTF file in memory. Each array of vertices, indices or keyframes is appended to
 * one buffer and described by an accessor, and fixed JSON text refers to those accessors by their
 * position. So the order of the `add` calls must match the numbers 0 to 7 in the JSON. Changes go
 * into the finished JSON before it is padded and measured, which keeps the container's lengths
 * true even for a damaged file.
 */
#include "engine/render/sample_model.h"

#include <fmt/format.h>

#include <cstdint>
#include <vector>

namespace Testing {
namespace {

template <class T>
std::string BytesOf(const std::vector<T>& values) {
    // The count is in bytes, so zero bytes within the values are kept.
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

std::string Word(std::size_t value) {
    return BytesOf<std::uint32_t>({static_cast<std::uint32_t>(value)});
}

}  // namespace

// An empty `from` would be found at position 0 and put `to` in front of the JSON, so it makes no
// change.
std::string FlagGlb(const std::string& from, const std::string& to) {
    std::vector<std::pair<std::string, std::string>> changes;
    if (!from.empty()) changes.emplace_back(from, to);
    return FlagGlb(changes);
}

std::string FlagGlb(const std::vector<std::pair<std::string, std::string>>& changes) {
    constexpr int SHORTS = 5123;
    constexpr int FLOATS = 5126;
    constexpr float HALF_ROOT = 0.70710678f;
    std::string buffer;
    std::vector<std::string> accessors;
    // The offset is read before the bytes go in: the positions fill 48 bytes, so the normals start
    // at 48.
    const auto add = [&](const std::string& bytes, int componentType, const char* type, int count) {
        accessors.push_back(
            fmt::format(R"({{"bufferView":0,"byteOffset":{},"componentType":{},"type":"{}","count":{}}})",
                        buffer.size(), componentType, type, count));
        buffer += bytes;
    };
    add(BytesOf<float>({0, 0, 0, -2, 0, 0, -2, 2, 0, 0, 2, 0}), FLOATS, "VEC3", 4);
    add(BytesOf<float>({0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1}), FLOATS, "VEC3", 4);
    // These index the skin's joints [1,0], not the nodes: 0 is node 1, "Root", and 1 is node 0,
    // "Tip".
    add(BytesOf<std::uint16_t>({0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}), SHORTS, "VEC4", 4);
    add(BytesOf<float>({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}), FLOATS, "VEC4", 4);
    add(BytesOf<std::uint16_t>({0, 1, 2, 0, 2, 3}), SHORTS, "SCALAR", 6);
    add(BytesOf<float>({0, 1}), FLOATS, "SCALAR", 2);
    add(BytesOf<float>({0, 2, 0, -2, 2, 0}), FLOATS, "VEC3", 2);
    add(BytesOf<float>({0, 0, 0, 1, 0, -HALF_ROOT, 0, HALF_ROOT}), FLOATS, "VEC4", 2);

    // The child comes before its parent, as the format allows.
    std::string json = R"({"asset":{"version":"2.0"},
        "nodes":[{"name":"Tip","translation":[0,2,0]},{"name":"Root","children":[0]},{"mesh":0,"skin":0}],
        "skins":[{"joints":[1,0]}],
        "meshes":[{"primitives":[{"attributes":{"POSITION":0,"NORMAL":1,"JOINTS_0":2,"WEIGHTS_0":3},"indices":4}]}],
        "animations":[{"name":"Wave","samplers":[{"input":5,"output":6},{"input":5,"output":7}],"channels":[
            {"sampler":0,"target":{"node":0,"path":"translation"}},{"sampler":1,"target":{"node":0,"path":"rotation"}}]}],)";
    json += fmt::format(
        R"("accessors":[{}],"bufferViews":[{{"buffer":0,"byteLength":{}}}],"buffers":[{{"byteLength":{}}}]}})",
        fmt::join(accessors, ","), buffer.size(), buffer.size());
    // Only the first match is replaced, and `from` must occur, or `replace` throws.
    for (const auto& [from, to] : changes) json.replace(json.find(from), from.size(), to);
    // Chunks must fill whole groups of four bytes: 1001 characters become 1004.
    json.resize((json.size() + 3) / 4 * 4, ' ');

    const std::string chunks =
        Word(json.size()) + "JSON" + json + Word(buffer.size()) + std::string("BIN\0", 4) + buffer;
    return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
}

}  // namespace Testing
