/*
 * Reads YAML text into Recipe nodes and reports faults as RecipeErrors that name the file and
 * line. Nodes that come from one Parse call share a Source, in which operator[] and Entries note
 * the keys they hand out. A missing key still yields a node, so failure waits until a reader needs
 * its value. RejectUnreadKeys compares the document with those notes and therefore has to run
 * after all other reading.
 */
#include "modelling/recipe.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace Modelling {

Recipe::Recipe(std::shared_ptr<Source> source, YAML::Node node, std::string key, bool isPresent)
    : _source(std::move(source)), _node(node), _key(std::move(key)), _isPresent(isPresent) {}

Recipe Recipe::Load(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw RecipeError(file.string() + ":1: cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), file.string());
}

Recipe Recipe::Parse(const std::string& text, const std::string& fileName) {
    try {
        return {std::make_shared<Source>(Source{fileName, {}}), YAML::Load(text), "the recipe", true};
    } catch (const YAML::Exception& error) {
        throw RecipeError(fileName + ":" + std::to_string(error.mark.line + 1) + ": " + error.msg);
    }
}

Recipe Recipe::operator[](const std::string& key) const {
    if (_isPresent) {
        if (!_node.IsMap()) Fail(_key + " must be a map");
        for (const auto& entry : _node) {
            if (entry.first.Scalar() != key) continue;
            // The position identifies the key, not its name: reading `size` in one map leaves a
            // `size` in another map unread.
            _source->readKeys.insert(entry.first.Mark().pos);
            return {_source, entry.second, key, true};
        }
    }
    // Keeps the parent's node, so that a later "is missing" message can point at a line that
    // exists. Looking up a further key in the absent result ends here again.
    return {_source, _node, key, false};
}

std::vector<Recipe> Recipe::Items() const {
    std::vector<Recipe> items;
    if (!_isPresent) return items;
    // A key written without a value is present but null, so it fails here and does not count as an
    // empty list.
    if (!_node.IsSequence()) Fail(_key + " must be a list");
    for (const YAML::Node& item : _node) items.push_back({_source, item, "an item of " + _key, true});
    return items;
}

std::vector<std::pair<std::string, Recipe>> Recipe::Entries() const {
    std::vector<std::pair<std::string, Recipe>> entries;
    if (!_isPresent) return entries;
    if (!_node.IsMap()) Fail(_key + " must be a map");
    for (const auto& entry : _node) {
        // Listing a key counts as reading it. Keys inside its value still have to be read on their
        // own.
        _source->readKeys.insert(entry.first.Mark().pos);
        entries.emplace_back(entry.first.Scalar(), Recipe(_source, entry.second, entry.first.Scalar(), true));
    }
    return entries;
}

template <typename T>
T Recipe::Scalar(const char* expected) const {
    if (!_isPresent) Fail(_key + " is missing");
    T value{};
    // `expected` completes the message, as in "radius must be a number".
    if (!_node.IsScalar() || !YAML::convert<T>::decode(_node, value)) Fail(_key + " must be " + expected);
    return value;
}

std::string Recipe::Text() const {
    return Scalar<std::string>("a text");
}

float Recipe::Float() const {
    const float value = Scalar<float>("a number");
    // YAML's .inf and .nan decode as floats, so they need a check of their own.
    if (!std::isfinite(value)) Fail(_key + " must be a finite number");
    return value;
}

int Recipe::Int() const {
    return Scalar<int>("a whole number");
}

bool Recipe::Bool() const {
    return Scalar<bool>("true or false");
}

std::vector<float> Recipe::Numbers(size_t count) const {
    // An absent node is not a list and fails inside Float, so callers can rely on getting `count`
    // numbers. A lone 2 with a count of 3 gives 2, 2, 2.
    if (!IsList()) return std::vector<float>(count, Float());
    if (_node.size() != count) Fail(_key + " must have " + std::to_string(count) + " numbers");
    std::vector<float> numbers;
    for (const Recipe& item : Items()) numbers.push_back(item.Float());
    return numbers;
}

glm::vec2 Recipe::Vec2() const {
    const std::vector<float> numbers = Numbers(2);
    return {numbers[0], numbers[1]};
}

glm::vec3 Recipe::Vec3() const {
    const std::vector<float> numbers = Numbers(3);
    return {numbers[0], numbers[1], numbers[2]};
}

glm::vec3 Recipe::Color() const {
    // Taken as text so that leading zeros survive: 001122 keeps its six digits.
    std::string digits = Scalar<std::string>("a colour such as 7AC943");
    if (digits.starts_with('#')) digits.erase(0, 1);
    if (digits.size() != 6 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        Fail(_key + " must be a colour such as 7AC943");
    }
    // The check above leaves stoul nothing it could reject. 7AC943 has the red byte 0x7A = 122,
    // and 122 / 255 is about 0.48.
    return Rgb(static_cast<unsigned>(std::stoul(digits, nullptr, 16)));
}

// A key is checked before its value is searched, so an unread map is reported by its own name and
// not by a key inside it.
void Recipe::RejectUnreadKeys() const {
    if (IsList()) {
        for (const Recipe& item : Items()) item.RejectUnreadKeys();
    } else if (IsMap()) {
        for (const auto& entry : _node) {
            const std::string& key = entry.first.Scalar();
            if (!_source->readKeys.contains(entry.first.Mark().pos)) {
                // Wraps the key instead of the value, so the message gives the line of the key
                // itself.
                Recipe(_source, entry.first, key, true).Fail("unknown key '" + key + "'");
            }
            Recipe(_source, entry.second, key, true).RejectUnreadKeys();
        }
    }
}

std::string Recipe::Where() const {
    return _source->fileName + ":" + std::to_string(std::max(_node.Mark().line, 0) + 1) + ": ";
}

void Recipe::Fail(const std::string& message) const {
    throw RecipeError(Where() + message);
}

}  // namespace Modelling
