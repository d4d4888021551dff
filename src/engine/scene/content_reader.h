#pragma once

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/content_node.h"
#include "engine/core/enum.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/resources.h"

namespace Engine {

/// From each object and component of a copied tree to its copy.
using CopyMap = std::unordered_map<const Object*, Object*>;

/// Where the references of a piece of content are looked up from.
struct ContentScope {
    SceneObject* object = nullptr;  ///< Null in a file that is not a template: references then name templates.

    /// The object that `node` names: "." (itself), "a/b", "../a", the name of any descendant, "/a" (from the root), or
    /// "@Resource/Path" (a template).
    SceneObject& Resolve(const ContentNode& node) const;
    /// The object that an unset field binds to by its name: `BTN_Close` to the nearest descendant so named, `GO_Self`
    /// and `RTF_Self` to the object itself. Null for a name without such a prefix.
    SceneObject* Widget(std::string_view field) const;
    /// For `LIST_IMG_Stone`, every descendant named `IMG_Stone`, in hierarchy order.
    std::vector<SceneObject*> Widgets(std::string_view field) const;
    void WarnUnbound(std::string_view field, const ContentNode& owner) const;
};

/// Whether a key in content names a field, whose leading underscore may be left out.
constexpr bool NamesField(std::string_view key, std::string_view field) {
    return key == field || (field.starts_with('_') && key == field.substr(1));
}

// Vectors are lists, or one number for every axis. A rotation is its Euler angles. A rectangle is [x, y, w, h].
// A colour is "#rrggbb", "#rrggbbaa" or a list of three or four numbers.
void ReadPlain(const ContentNode& node, bool& value);
void ReadPlain(const ContentNode& node, float& value);
void ReadPlain(const ContentNode& node, double& value);
void ReadPlain(const ContentNode& node, std::string& value);
void ReadPlain(const ContentNode& node, Vector2& value);
void ReadPlain(const ContentNode& node, Vector3& value);
void ReadPlain(const ContentNode& node, Vector4& value);
void ReadPlain(const ContentNode& node, Vector2Int& value);
void ReadPlain(const ContentNode& node, Quaternion& value);
void ReadPlain(const ContentNode& node, Color& value);
void ReadPlain(const ContentNode& node, Rect& value);
/// Keeps the node as it is, for its owner to interpret.
void ReadPlain(const ContentNode& node, ContentNode& value);

/// What content can do with a field of a type that holds no references.
template <class T>
struct PlainField {
    /// Called for a field that the content does not mention.
    static void Bind(T&, std::string_view, const ContentNode&, const ContentScope&) {}
    /// Turns references into a copied tree towards the copy.
    static void Redirect(T&, const CopyMap&) {}
    static bool RefersTo(const T&, const Object&) { return false; }
};

/// How a field of type `T` is read. A class takes part through `static T FromContent(const ContentNode&)`.
template <class T>
struct Field : PlainField<T> {
    static void Read(T& value, const ContentNode& node, const ContentScope&) {
        if constexpr (requires { T::FromContent(node); }) {
            value = T::FromContent(node);
        } else if constexpr (std::is_enum_v<T>) {
            static_assert(NamedEnum<T>, "An enum in content needs its ENGINE_ENUM");
            const auto named = EnumFromName<T>(node.AsText());
            if (!named && !node.IsNumber()) node.Fail("unknown name '" + node.AsText() + "'");
            value = named ? *named : static_cast<T>(node.AsInteger());
        } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            if (!std::in_range<T>(node.AsInteger())) node.Fail("the number is out of range");
            value = static_cast<T>(node.AsInteger());
        } else {
            ReadPlain(node, value);
        }
    }
};

template <class T>
struct Field<Asset<T>> : PlainField<Asset<T>> {
    static void Read(Asset<T>& value, const ContentNode& node, const ContentScope&) {
        value = node.IsNull() ? nullptr : Resources::Load<std::remove_const_t<T>>(node.AsText());
        if (!value && !node.IsNull()) node.Fail("no usable asset at '" + node.AsText() + "'");
    }
};

/// A reference is a path (see `ContentScope::Resolve`), or `~` to leave it empty on purpose.
template <class T>
struct Field<Ref<T>> {
    static T* On(SceneObject* object) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return object;
        } else {
            return object ? object->GetComponent<T>() : nullptr;
        }
    }
    static void Read(Ref<T>& value, const ContentNode& node, const ContentScope& scope) {
        value = node.IsNull() ? nullptr : On(&scope.Resolve(node));
        if (!value && !node.IsNull()) node.Fail("'" + node.AsText() + "' lacks the component that is needed here");
    }
    static void Bind(Ref<T>& value, std::string_view name, const ContentNode& owner, const ContentScope& scope) {
        value = On(scope.Widget(name));
        if (!value) scope.WarnUnbound(name, owner);
    }
    static void Redirect(Ref<T>& value, const CopyMap& copies) {
        const auto copy = copies.find(value.GetLifetime().Target());
        if (copy != copies.end()) value = dynamic_cast<T*>(copy->second);
    }
    static bool RefersTo(const Ref<T>& value, const Object& target) { return value.GetLifetime().Target() == &target; }
};

template <class T>
struct Field<OptionalRef<T>> : Field<Ref<T>> {
    static void Bind(Ref<T>& value, std::string_view name, const ContentNode&, const ContentScope& scope) {
        value = Field<Ref<T>>::On(scope.Widget(name));
    }
};

/// A struct with `ENGINE_FIELDS` is a map of its fields, or the path of an object whose widgets it binds.
template <Record T>
    requires(!requires(const ContentNode& node) { T::FromContent(node); })
struct Field<T> {
    static void Read(T& record, const ContentNode& node, const ContentScope& scope) {
        if (node.IsScalar() && scope.object) return BindUnder(record, node, {&scope.Resolve(node)});
        for (const ContentNode& entry : node.Entries()) {
            bool isKnown = false;
            T::VisitMembers([&](const char* name, auto) { isKnown = isKnown || NamesField(entry.Key(), name); });
            if (!isKnown) entry.Fail("unknown field '" + entry.Key() + "'");
        }
        ForEachField(record, [&]<class V>(const char* name, V& value) {
            for (const ContentNode& entry : node.Entries()) {
                if (NamesField(entry.Key(), name)) return Field<V>::Read(value, entry, scope);
            }
            Field<V>::Bind(value, name, node, scope);
        });
    }
    static void Bind(T& record, std::string_view name, const ContentNode& owner, const ContentScope& scope) {
        SceneObject* widget = scope.Widget(name);
        BindUnder(record, owner, widget ? ContentScope{widget} : scope);
    }
    static void BindUnder(T& record, const ContentNode& owner, const ContentScope& scope) {
        ForEachField(record, [&]<class V>(const char* name, V& value) { Field<V>::Bind(value, name, owner, scope); });
    }
    static void Redirect(T& record, const CopyMap& copies) {
        ForEachField(record, [&]<class V>(const char*, V& value) { Field<V>::Redirect(value, copies); });
    }
    static bool RefersTo(const T& record, const Object& target) {
        bool found = false;
        ForEachField(record, [&]<class V>(const char*, const V& v) { found = found || Field<V>::RefersTo(v, target); });
        return found;
    }
};

template <class T>
struct Field<std::vector<T>> {
    static void Read(std::vector<T>& list, const ContentNode& node, const ContentScope& scope) {
        list.clear();
        for (const ContentNode& item : node.Items()) {
            T element{};
            Field<T>::Read(element, item, scope);
            list.push_back(std::move(element));
        }
    }
    static void Bind(std::vector<T>& list, std::string_view name, const ContentNode& owner, const ContentScope& scope) {
        for (SceneObject* widget : scope.Widgets(name)) {
            if constexpr (requires { Field<T>::On(widget); }) {
                list.emplace_back(Field<T>::On(widget));
                if (!list.back()) scope.WarnUnbound(name, owner);
            } else if constexpr (requires { &Field<T>::BindUnder; }) {
                Field<T>::BindUnder(list.emplace_back(), owner, {widget});
            }
        }
        if (list.empty() && name.starts_with("LIST_")) scope.WarnUnbound(name, owner);
    }
    static void Redirect(std::vector<T>& list, const CopyMap& copies) {
        if constexpr (std::is_class_v<T>) {
            for (T& element : list) Field<T>::Redirect(element, copies);
        }
    }
    static bool RefersTo(const std::vector<T>& list, const Object& target) {
        for (const T& element : list) {
            if (Field<T>::RefersTo(element, target)) return true;
        }
        return false;
    }
};

template <class T, std::size_t N>
struct Field<std::array<T, N>> : PlainField<std::array<T, N>> {
    static_assert(std::is_trivially_copyable_v<T>, "Keep references in a vector");
    static void Read(std::array<T, N>& values, const ContentNode& node, const ContentScope& scope) {
        if (node.Items().size() != N) node.Fail("expected a list of " + std::to_string(N));
        for (std::size_t i = 0; i < N; ++i) Field<T>::Read(values[i], node.Items()[i], scope);
    }
};

template <class T>
struct Field<std::optional<T>> : PlainField<std::optional<T>> {
    static void Read(std::optional<T>& value, const ContentNode& node, const ContentScope& scope) {
        value.reset();
        if (!node.IsNull()) Field<T>::Read(value.emplace(T{}), node, scope);
    }
    static void Redirect(std::optional<T>& value, const CopyMap& copies) {
        if (value) Field<T>::Redirect(*value, copies);
    }
};

template <class Key, class T>
struct Field<OrderedMap<Key, T>> : PlainField<OrderedMap<Key, T>> {
    static void Read(OrderedMap<Key, T>& map, const ContentNode& node, const ContentScope& scope) {
        map.clear();
        for (const ContentNode& entry : node.Entries()) {
            Key key{};
            Field<Key>::Read(key, entry.KeyNode(), scope);
            Field<T>::Read(map[key], entry, scope);
        }
    }
    static void Redirect(OrderedMap<Key, T>& map, const CopyMap& copies) {
        for (auto& entry : map) Field<T>::Redirect(entry.second, copies);
    }
};

/// Reads `node` as any type that a field may have.
template <class T>
T ReadContent(const ContentNode& node, const ContentScope& scope = {}) {
    T value{};
    Field<T>::Read(value, node, scope);
    return value;
}

/// Reads an optional key of a map.
template <class T>
T ReadContent(const ContentNode& map, std::string_view key, T fallback) {
    const ContentNode* node = map.Find(key);
    return node ? ReadContent<T>(*node) : fallback;
}

template <Record T>
    requires(!requires { T::EXTENSIONS; })
struct AssetLoader<T> {
    static constexpr std::string_view EXTENSIONS[] = {".settings.yaml"};
    static Asset<T> Load(const ResourceFile& file) {
        auto settings = std::make_shared<T>();
        Field<T>::Read(*settings, file.ReadContent(), {});
        return settings;
    }
};

}  // namespace Engine
