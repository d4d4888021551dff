/*
 * Turns YAML text into a tree of nodes that know their file and line, and reads typed values out
 * of it. The library's events drive the building: a scalar or null is added at once, while a list
 * or map waits on a stack until its end event and then joins the one below it. Mistakes end in
 * `Fail`, which throws with the place, so the code after a check can rely on it.
 */
#include "engine/core/content_node.h"

#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

namespace Engine {

/// Builds nodes straight from the parser's events, which skips the library's own, much heavier, tree.
///
/// An alias is a full copy of its anchor, so a few lines of aliases of aliases could make billions of nodes: the copies
/// have a budget, and so does the depth, which every reader of the tree walks by recursion.
class ContentParser : public YAML::EventHandler {
public:
    static constexpr long long MAX_ALIASED_NODES = 100'000;
    static constexpr int MAX_DEPTH = 100;

    explicit ContentParser(std::string fileName) : _file(std::make_shared<const std::string>(std::move(fileName))) {
        // A text without any document raises no event, so the root is returned as it stands here
        // and needs the file name for its errors.
        _root._file = _file;
    }

    ContentNode Parse(std::string_view text) {
        try {
            std::istringstream stream{std::string(text)};
            // Reads one document; any that follow it in the text are ignored.
            YAML::Parser(stream).HandleNextDocument(*this);
        } catch (const YAML::Exception& exception) {
            // Sent through a node, so that the library's message names the file and line as the
            // others do.
            Make(ContentNode::EKind::Null, exception.mark).Fail(exception.msg);
        }
        // The root is moved out, so a parser serves for one text.
        return std::move(_root);
    }

private:
    using EKind = ContentNode::EKind;

    // A list or map whose end has not come yet. In a map, `key` holds the latest key until its
    // value arrives.
    struct Open {
        ContentNode node;
        YAML::anchor_t anchor;
        std::optional<ContentNode> key;
        long long nodesBefore = 0;  ///< How many nodes had been made when it opened.
        int height = 1;             ///< Of its tallest child, plus one.
    };

    /// What an alias of an anchor would add.
    struct Anchored {
        ContentNode node;
        long long size = 1;
        int height = 1;
    };

    ContentNode Make(EKind kind, const YAML::Mark& mark) const {
        ContentNode node;
        node._kind = kind;
        // The library counts lines from 0.
        node._line = mark.line + 1;
        node._file = _file;
        return node;
    }

    // Puts a finished node in its place: the root, a list item, a map key or the value for the
    // waiting key. `size` and `height` describe the node with everything below it.
    void Add(ContentNode node, YAML::anchor_t anchor, long long size = 1, int height = 1) {
        // Lists and maps get here only when they close, so an alias inside its own anchor finds no
        // entry.
        if (anchor != YAML::NullAnchor) _anchors[anchor] = {node, size, height};
        if (_open.empty()) {
            _root = std::move(node);
            return;
        }
        Open& parent = _open.back();
        parent.height = std::max(parent.height, height + 1);
        if (parent.node.IsMap()) {
            if (!parent.key) {
                // A map's nodes come in turn as key and value. `AsText` refuses a key that is a
                // list, a map or null.
                if (parent.node.Find(node.AsText())) node.Fail("'" + node._text + "' is given twice");
                parent.key = std::move(node);
                return;
            }
            node._key = std::move(parent.key->_text);
            node._line = parent.key->_line;
            parent.key.reset();
        }
        parent.node._children.push_back(std::move(node));
    }

    void Close() {
        // Popped before the call, so that `Add` finds the parent on top, or an empty stack for the
        // root.
        Open closed = std::move(_open.back());
        _open.pop_back();
        // The nodes made since it opened, itself included: a list of two scalars opened at a count
        // of 5 closes at 8 and has size 3.
        Add(std::move(closed.node), closed.anchor, _nodes - closed.nodesBefore, closed.height);
    }

    // Callers raise `_written` first for a node in the text, so that only copies use up the
    // budget: with 40 nodes written, the total may reach 100,040. An alias is counted before it is
    // copied, so too large a copy is never made.
    void Count(long long size, const YAML::Mark& mark) {
        _nodes += size;
        if (_nodes > MAX_ALIASED_NODES + _written) {
            Make(EKind::Null, mark).Fail(fmt::format("the aliases would make more than {} nodes", MAX_ALIASED_NODES));
        }
    }

    void Begin(EKind kind, const YAML::Mark& mark, YAML::anchor_t anchor) {
        if (std::ssize(_open) >= MAX_DEPTH) {
            Make(kind, mark).Fail(fmt::format("the content is nested more than {} levels deep", MAX_DEPTH));
        }
        // Taken before the node itself is counted, because its size includes it.
        const long long before = _nodes;
        ++_written;
        Count(1, mark);
        _open.push_back({Make(kind, mark), anchor, std::nullopt, before});
    }

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        ++_written;
        Count(1, mark);
        Add(Make(EKind::Null, mark), anchor);
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto found = _anchors.find(anchor);
        if (found == _anchors.end()) Make(EKind::Null, mark).Fail("an alias may not stand inside its own anchor");
        const Anchored& anchored = found->second;
        // A copy brings its inner levels without start events, so `Begin` cannot check them. With
        // 98 levels open, an anchor of height 2 still fits and one of height 3 does not.
        if (std::ssize(_open) + anchored.height > MAX_DEPTH) {
            Make(EKind::Null, mark).Fail(fmt::format("the content is nested more than {} levels deep", MAX_DEPTH));
        }
        Count(anchored.size, mark);
        // The height is passed on so that an anchor around this alias is known to be as tall; the
        // copy's nodes are already in `_nodes`.
        Add(anchored.node, YAML::NullAnchor, anchored.size, anchored.height);
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        ++_written;
        Count(1, mark);
        ContentNode node = Make(EKind::Scalar, mark);
        // The tag is not kept, so a quoted "12" can be read as a number as well. What a text means
        // is decided when it is read.
        node._text = text;
        Add(std::move(node), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Begin(EKind::List, mark, anchor);
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Begin(EKind::Map, mark, anchor);
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    std::shared_ptr<const std::string> _file;
    ContentNode _root;
    std::vector<Open> _open;
    std::map<YAML::anchor_t, Anchored> _anchors;
    long long _written = 0;  ///< Nodes written out in the text, which its size already bounds.
    long long _nodes = 0;    ///< Nodes made, copies included.
};

namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    // `from_chars` accepts a minus but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up, so 12px fails, as does 1.5 for a whole number. Values out
    // of range are refused, and so is nan, which `from_chars` would accept.
    if (error != std::errc() || end != text.data() + text.size() || std::isnan(value)) return std::nullopt;
    return value;
}

}  // namespace

ContentNode ContentNode::Parse(std::string_view text, std::string fileName) {
    return ContentParser(std::move(fileName)).Parse(text);
}

const std::string& ContentNode::AsText() const {
    if (!IsScalar()) Fail("expected a single value (a colour or an empty text needs quotes)");
    return _text;
}

bool ContentNode::AsBool() const {
    // `AsText` throws for anything but a scalar, so `_text` can be used directly after it.
    if (AsText() != "true" && _text != "false") Fail("expected true or false, not '" + _text + "'");
    return _text == "true";
}

long long ContentNode::AsInteger() const {
    const auto value = ParseNumber<long long>(AsText());
    if (!value) Fail("expected a whole number, not '" + _text + "'");
    return *value;
}

double ContentNode::AsNumber() const {
    const auto value = ParseNumber<double>(AsText());
    if (!value) Fail("expected a number, not '" + _text + "'");
    return *value;
}

bool ContentNode::IsNumber() const {
    // Asks without throwing, so a caller can choose between a number and another form.
    return IsScalar() && ParseNumber<double>(_text);
}

const std::vector<ContentNode>& ContentNode::Items() const {
    // Null passes as an empty list, so a key with nothing after it means no items; `Entries`
    // treats maps the same way.
    if (!IsList() && !IsNull()) Fail("expected a list");
    return _children;
}

const std::vector<ContentNode>& ContentNode::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected a map");
    return _children;
}

// Null when the key is absent, but throws when this node is neither a map nor null. The result
// points into this node's children and lasts no longer than they do.
const ContentNode* ContentNode::Find(std::string_view key) const {
    const auto found = std::ranges::find(Entries(), key, &ContentNode::_key);
    return found == _children.end() ? nullptr : &*found;
}

const ContentNode& ContentNode::operator[](std::string_view key) const {
    const ContentNode* value = Find(key);
    // `Fail` does not return, so the pointer below is never null.
    if (!value) Fail(fmt::format("'{}' is missing", key));
    return *value;
}

void ContentNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const ContentNode& entry : Entries()) {
        // Reported by the entry, whose line is that of its key, and not by the map.
        if (std::ranges::find(keys, entry._key) == keys.end()) entry.Fail("unknown key '" + entry._key + "'");
    }
}

// Makes the key a scalar of its own, so that it can be read with `AsInteger` and the like, and its
// errors name the right line.
ContentNode ContentNode::KeyNode() const {
    ContentNode key;
    key._kind = EKind::Scalar;
    key._line = _line;
    key._file = _file;
    key._text = _key;
    return key;
}

std::string ContentNode::Place() const {
    // A node that was not made by the parser may have no file, and then shows a question mark.
    return fmt::format("{}:{}", _file ? *_file : "?", _line);
}

void ContentNode::Fail(std::string_view message) const {
    // Has to throw in every case, as callers go on to use the value they have just checked.
    throw ContentError(fmt::format("{}: {}", Place(), message));
}

}  // namespace Engine
