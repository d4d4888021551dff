#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A fault in a content file. Its text begins with the file and the line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A piece of a YAML file that remembers where it was written. Every misuse throws a `ContentError`.
///
/// For typed reads see `ReadContent` in engine/scene/content_reader.h.
class ContentNode {
public:
    enum class EKind { Null, Scalar, List, Map };

    static ContentNode Parse(std::string_view text, std::string fileName);

    EKind Kind() const { return _kind; }
    bool IsNull() const { return _kind == EKind::Null; }
    bool IsScalar() const { return _kind == EKind::Scalar; }
    bool IsList() const { return _kind == EKind::List; }
    bool IsMap() const { return _kind == EKind::Map; }

    const std::string& AsText() const;
    bool AsBool() const;
    long long AsInteger() const;
    double AsNumber() const;
    float AsFloat() const { return static_cast<float>(AsNumber()); }
    bool IsNumber() const;

    /// The elements of a list; none for a null.
    const std::vector<ContentNode>& Items() const;
    /// The values of a map, in the order written, each with its `Key`; none for a null.
    const std::vector<ContentNode>& Entries() const;
    const std::string& Key() const { return _key; }
    /// The value of an optional key, or null.
    const ContentNode* Find(std::string_view key) const;
    /// The value of a required key.
    const ContentNode& operator[](std::string_view key) const;
    /// Refuses a map that has any other key, which is nearly always a misspelling.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    /// This entry's key as a scalar of its own.
    ContentNode KeyNode() const;

    /// "file:line".
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view message) const;

private:
    friend class ContentParser;
    friend class ContentPacker;

    EKind _kind = EKind::Null;
    int _line = 0;
    std::shared_ptr<const std::string> _file;
    std::string _key;
    std::string _text;
    std::vector<ContentNode> _children;
};

}  // namespace Engine
