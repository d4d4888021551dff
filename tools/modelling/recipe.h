#pragma once

#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <glm/glm.hpp>
#include <initializer_list>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Modelling {

/// A fault in a recipe. The message starts with "file:line: ".
class RecipeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One node of a YAML recipe that knows where it was written. A key that is absent gives a node that tests false:
/// the readers with a fallback return the fallback for it, the others fail.
class Recipe {
public:
    static Recipe Load(const std::filesystem::path& file);
    static Recipe Parse(const std::string& text, const std::string& fileName);

    explicit operator bool() const { return _isPresent; }
    bool IsList() const { return _isPresent && _node.IsSequence(); }
    bool IsMap() const { return _isPresent && _node.IsMap(); }

    Recipe operator[](const std::string& key) const;
    /// The items of a list; none when absent.
    std::vector<Recipe> Items() const;
    /// The members of a map in written order; none when absent.
    std::vector<std::pair<std::string, Recipe>> Entries() const;

    std::string Text() const;
    float Float() const;
    int Int() const;
    bool Bool() const;
    /// `[x, y]`, or one number for both.
    glm::vec2 Vec2() const;
    /// `[x, y, z]`, or one number for all three.
    glm::vec3 Vec3() const;
    /// Six hexadecimal digits, with or without a leading '#'.
    glm::vec3 Color() const;

    std::string Text(const std::string& fallback) const { return _isPresent ? Text() : fallback; }
    float Float(float fallback) const { return _isPresent ? Float() : fallback; }
    int Int(int fallback) const { return _isPresent ? Int() : fallback; }
    bool Bool(bool fallback) const { return _isPresent ? Bool() : fallback; }
    glm::vec2 Vec2(glm::vec2 fallback) const { return _isPresent ? Vec2() : fallback; }
    glm::vec3 Vec3(glm::vec3 fallback) const { return _isPresent ? Vec3() : fallback; }
    glm::vec3 Color(glm::vec3 fallback) const { return _isPresent ? Color() : fallback; }

    /// The value paired with this node's text; any other text is a fault that lists the choices.
    template <typename T>
    T Choice(std::initializer_list<std::pair<const char*, T>> choices) const {
        std::string names;
        for (const auto& [name, value] : choices) {
            if (Text() == name) return value;
            names += (names.empty() ? "" : ", ") + std::string(name);
        }
        Fail("'" + Text() + "' is not one of " + names);
    }

    /// Fails on the first key at or below this node that nobody has read, which is how misspellings are caught.
    void RejectUnreadKeys() const;
    /// "file:line: ", to lead a message.
    std::string Where() const;
    [[noreturn]] void Fail(const std::string& message) const;

private:
    struct Source {
        std::string fileName;
        std::set<int> readKeys;  ///< By position in the file.
    };

    Recipe(std::shared_ptr<Source> source, YAML::Node node, std::string key, bool isPresent);

    template <typename T>
    T Scalar(const char* expected) const;
    std::vector<float> Numbers(size_t count) const;

    std::shared_ptr<Source> _source;
    const YAML::Node _node;  ///< The parent when absent. Const because assigning a YAML node rewrites its document.
    std::string _key;
    bool _isPresent;
};

/// The colour 0xRRGGBB.
constexpr glm::vec3 Rgb(unsigned value) {
    return {static_cast<float>(value >> 16 & 0xFF) / 255.0f, static_cast<float>(value >> 8 & 0xFF) / 255.0f,
            static_cast<float>(value & 0xFF) / 255.0f};
}

}  // namespace Modelling
