#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/text.h"

namespace Quillane {

/// One rectangle of a `PointTree`. An inner node has four children; only leaves hold items.
template <class T, class Hash = std::hash<T>>
class PointNode {
public:
    static constexpr std::size_t CHILD_NODE_SIZE = 4;

    /// Builds the whole tree below the node.
    PointNode(Engine::Vector2 center, Engine::Vector2 size, int depth, int depthLimit)
        : _depthSelf(depth),
          _depthLimit(depthLimit),
          _boundLeftBottom(center - size * 0.5f),
          _boundRightTop(center + size * 0.5f),
          _center(center),
          _size(size) {
        CreateChildNodes();
    }

    Engine::Vector2 Center() const { return _center; }
    Engine::Vector3 Size() const { return {_size.x, _size.y, 0.0f}; }
    bool IsLastDepth() const { return _depthSelf == _depthLimit; }

    /// All four edges belong to the rectangle.
    bool InBound(Engine::Vector2 pos) const {
        return _boundLeftBottom.x <= pos.x && pos.x <= _boundRightTop.x && _boundLeftBottom.y <= pos.y &&
               pos.y <= _boundRightTop.y;
    }

    void Add(T item, Engine::Vector2 pos) {
        if (IsLastDepth()) {
            Store({Hash()(item), std::move(item), pos});
        } else if (const auto child = FindChild(_childNodes, pos); child != _childNodes.end()) {
            child->Add(std::move(item), pos);
        } else {
            Engine::Log::Error(
                Engine::Text::Format("[Quillane.Util.Quadtree.Node.Add] 정보를 추가하지 못했습니다. pos: {0}", pos));
        }
    }

    void Remove(const T& item) {
        std::erase_if(_dataSet, [hash = Hash()(item)](const Data& data) { return data.hash == hash; });
        for (PointNode& child : _childNodes) {
            child.Remove(item);
        }
    }

    bool TryGetNearby(Engine::Vector2 pos, T& value) const {
        if (const auto child = FindChild(_childNodes, pos); child != _childNodes.end()) {
            return child->TryGetNearby(pos, value);
        }
        value = T();
        float best = std::numeric_limits<float>::max();
        for (const Data& data : _dataSet) {
            if (const float distance = glm::dot(data.pos - pos, data.pos - pos); distance < best) {
                best = distance;
                value = data.target;
            }
        }
        return !_dataSet.empty();
    }

    void Clear() {
        _childNodes.clear();
        _dataSet.clear();
    }

private:
    struct Data {
        std::size_t hash;
        T target;
        Engine::Vector2 pos;
    };

    static auto FindChild(auto& children, Engine::Vector2 pos) {
        return std::ranges::find_if(children, [pos](const PointNode& child) { return child.InBound(pos); });
    }

    void CreateChildNodes() {
        if (_depthSelf >= _depthLimit) {
            return;
        }
        _childNodes.reserve(CHILD_NODE_SIZE);
        for (const float y : {-0.25f, 0.25f}) {
            for (const float x : {-0.25f, 0.25f}) {
                _childNodes.emplace_back(_center + _size * Engine::Vector2(x, y), _size * 0.5f, _depthSelf + 1,
                                         _depthLimit);
            }
        }
    }

    void Store(Data data) {
        if (const auto held = std::ranges::find(_dataSet, data.hash, &Data::hash); held != _dataSet.end()) {
            *held = std::move(data);
        } else {
            _dataSet.push_back(std::move(data));
        }
    }

    int _depthSelf;
    int _depthLimit;
    Engine::Vector2 _boundLeftBottom;
    Engine::Vector2 _boundRightTop;
    Engine::Vector2 _center;
    Engine::Vector2 _size;
    std::vector<Data> _dataSet;
    std::vector<PointNode> _childNodes;
};

/// Items at points of a fixed rectangle, in a quadtree of fixed depth. Within a cell, items are told apart by hash
/// alone.
template <class T, class Hash = std::hash<T>>
class PointTree {
public:
    /// `depthLimit` is at least 1, which makes a single cell.
    PointTree(Engine::Vector2 center, Engine::Vector2 size, int depthLimit) : _rootNode(center, size, 1, depthLimit) {}

    /// To move an item, remove it first: an entry in another cell would stay.
    void Add(T item, Engine::Vector2 pos) { _rootNode.Add(std::move(item), pos); }
    void Remove(const T& item) { _rootNode.Remove(item); }

    /// The nearest item in the cell that holds `pos`. A nearer one in the next cell is not seen.
    bool TryGetNearby(Engine::Vector2 pos, T& value) const { return _rootNode.TryGetNearby(pos, value); }

    /// Releases the cells for good: afterwards nothing is found, and a tree of several cells refuses every point.
    void Clear() { _rootNode.Clear(); }

private:
    PointNode<T, Hash> _rootNode;
};

}  // namespace Quillane
