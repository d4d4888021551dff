/*
 * Turns content nodes into values and finds the scene objects that content refers to. ContentScope
 * supplies the starting object: Resolve follows a written path from it, while Widget and Widgets
 * search below it by field name. The ReadPlain overloads need no scope; the vector ones share
 * ReadVector, and rotations, rectangles and list colours are built from vectors. Bad input is
 * reported through the node's Fail.
 */
#include "engine/scene/content_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"

namespace Engine {
namespace {

template <int N, class T>
void ReadVector(const ContentNode& node, glm::vec<N, T>& value) {
    // A scalar skips the length check and is read again for each axis, so 2 becomes (2, 2, 2).
    if (!node.IsScalar() && node.Items().size() != N) node.Fail(fmt::format("expected a list of {} numbers", N));
    for (int i = 0; i < N; ++i) value[i] = ReadContent<T>(node.IsScalar() ? node : node.Items()[i]);
}

bool HasWidgetPrefix(std::string_view field) {
    // One or more capitals must come right before an underscore: "BTN_Close" stops at index 3 and
    // passes, "_close" stops at 0 and "Close" at 'l', so both fail.
    const std::size_t end = field.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return end > 0 && end != std::string_view::npos && field[end] == '_';
}

SceneObject* Follow(SceneObject* from, std::string_view path) {
    if (path.starts_with('/')) {
        while (from->Parent()) from = from->Parent();
        path.remove_prefix(1);
    }
    // Each round climbs one parent and drops "../"; the min covers a bare "..", which has two
    // characters. Climbing past the root leaves null, which is returned below.
    while (from && (path == ".." || path.starts_with("../"))) {
        from = from->Parent();
        path.remove_prefix(std::min<std::size_t>(path.size(), 3));
    }
    if (!from || path.empty() || path == ".") return from;
    // An exact path wins over the looser search below, where the first segment may be a descendant
    // at any depth and the rest is a path from there.
    if (SceneObject* found = from->Find(path)) return found;

    const std::size_t slash = path.find('/');
    SceneObject* head = from->FindDescendant(path.substr(0, slash));
    return head && slash != std::string_view::npos ? head->Find(path.substr(slash + 1)) : head;
}

}  // namespace

SceneObject& ContentScope::Resolve(const ContentNode& node) const {
    const std::string_view path = node.AsText();
    const bool isTemplate = path.starts_with('@');
    SceneObject* found =
        isTemplate || !object ? Resources::LoadTemplate(path.substr(isTemplate)) : Follow(object, path);
    if (!found) node.Fail(fmt::format("nothing is at '{}'", path));
    return *found;
}

SceneObject* ContentScope::Widget(std::string_view field) const {
    if (!object || !HasWidgetPrefix(field)) return nullptr;
    // The two exact names skip the search. Another name such as "IMG_Self" prefers a descendant so
    // named and falls back to the object itself.
    SceneObject* named = field == "GO_Self" || field == "RTF_Self" ? nullptr : object->FindDescendant(field);
    return named || !field.ends_with("_Self") ? named : object;
}

std::vector<SceneObject*> ContentScope::Widgets(std::string_view field) const {
    constexpr std::string_view PREFIX = "LIST_";
    if (!object || !field.starts_with(PREFIX)) return {};
    auto widgets = object->Subtree();
    // The object is dropped even if its own name matches; erasing keeps the order of the rest.
    std::erase_if(widgets, [&](const SceneObject* each) {
        return each == object || each->Name() != field.substr(PREFIX.size());
    });
    return widgets;
}

void ContentScope::WarnUnbound(std::string_view field, const ContentNode& owner) const {
    Log::Warning(
        fmt::format("{}: unbound reference '{}'{}", owner.Place(), field, object ? " on " + object->Path() : ""));
}

void ReadPlain(const ContentNode& node, bool& value) {
    value = node.AsBool();
}

void ReadPlain(const ContentNode& node, float& value) {
    value = node.AsFloat();
}

void ReadPlain(const ContentNode& node, double& value) {
    value = node.AsNumber();
}

void ReadPlain(const ContentNode& node, std::string& value) {
    value = node.AsText();
}

void ReadPlain(const ContentNode& node, Vector2& value) {
    ReadVector(node, value);
}

void ReadPlain(const ContentNode& node, Vector3& value) {
    ReadVector(node, value);
}

void ReadPlain(const ContentNode& node, Vector4& value) {
    ReadVector(node, value);
}

void ReadPlain(const ContentNode& node, Vector2Int& value) {
    ReadVector(node, value);
}

void ReadPlain(const ContentNode& node, Quaternion& value) {
    value = Math::Euler(ReadContent<Vector3>(node));
}

void ReadPlain(const ContentNode& node, Color& value) {
    if (node.IsList()) {
        // Three numbers get alpha 1; any other length is read as a Vector4, which accepts four.
        // List channels are taken as they are, not divided by 255.
        const bool isOpaque = node.Items().size() == 3;
        const Vector4 channels = isOpaque ? Vector4(ReadContent<Vector3>(node), 1) : ReadContent<Vector4>(node);
        value = {channels.r, channels.g, channels.b, channels.a};
        return;
    }
    const std::string text = node.AsText().size() == 7 ? node.AsText() + "ff" : node.AsText();
    std::uint32_t bits = 0;
    // The size is tested first so that the indexing is valid. Parsing must reach the end, so a
    // character that is no hex digit fails; eight digits can't overflow 32 bits.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(&text[1], &text[9], bits, 16).ptr != &text[9]) {
        node.Fail("a colour is \"#rrggbb\" or \"#rrggbbaa\", not '" + node.AsText() + "'");
    }
    // For "#ff8000", completed to ff8000ff, shifting by 16 leaves 0x80 in the low byte: green is
    // 128 / 255, about 0.5.
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    value = {channel(24), channel(16), channel(8), channel(0)};
}

void ReadPlain(const ContentNode& node, Rect& value) {
    const auto numbers = ReadContent<Vector4>(node);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadPlain(const ContentNode& node, ContentNode& value) {
    value = node;
}

}  // namespace Engine
