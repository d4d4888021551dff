#include "engine/physics/bounds_tree.h"

#include <algorithm>

namespace Engine {

// Only additions, subtractions and comparisons, so that the tree takes the same shape on every processor.
namespace {

constexpr float SLACK = 0.5f;  // A box that has moved gets room to move on without changing the tree.
/// Below this many waiting boxes, or a fraction of those in the tree, they are added one by one.
constexpr std::size_t FEWEST_TO_BUILD = 32;

bool Contains(const Vector3& low, const Vector3& high, const Vector3& innerLow, const Vector3& innerHigh) {
    return low.x <= innerLow.x && low.y <= innerLow.y && low.z <= innerLow.z && innerHigh.x <= high.x &&
           innerHigh.y <= high.y && innerHigh.z <= high.z;
}

bool Touch(const Vector3& low, const Vector3& high, const Vector3& otherLow, const Vector3& otherHigh) {
    return low.x <= otherHigh.x && otherLow.x <= high.x && low.y <= otherHigh.y && otherLow.y <= high.y &&
           low.z <= otherHigh.z && otherLow.z <= high.z;
}

/// How far apart two boxes are, as twice the distance between their centres along the axes, from their corners' sums.
float Apart(const Vector3& sum, const Vector3& otherSum) {
    const Vector3 gap = sum - otherSum;
    return std::abs(gap.x) + std::abs(gap.y) + std::abs(gap.z);
}

}  // namespace

BoundsTree::Leaf BoundsTree::Insert(const Vector3& center, const Vector3& reach, Key key) {
    const int leaf = Allocate();
    Node& node = _nodes[leaf];
    node.low = center - reach;
    node.high = center + reach;
    node.key = key;
    _sums[leaf] = node.low + node.high;
    _waiting.push_back(leaf);
    return leaf;
}

void BoundsTree::Move(Leaf leaf, const Vector3& center, const Vector3& reach) {
    Settle();
    Node& node = _nodes[leaf];
    const Vector3 low = center - reach;
    const Vector3 high = center + reach;
    if (Contains(node.low, node.high, low, high)) return;
    Detach(leaf);
    node.low = low - SLACK;
    node.high = high + SLACK;
    _sums[leaf] = node.low + node.high;
    Attach(leaf);
}

void BoundsTree::Remove(Leaf leaf) {
    Settle();
    Detach(leaf);
    _free.push_back(leaf);
}

void BoundsTree::Collect(const Vector3& center, const Vector3& reach, std::vector<Key>& keys) const {
    if (_root == NONE && _waiting.empty()) return;  // Most layers hold nothing.
    const Vector3 low = center - reach;
    const Vector3 high = center + reach;
    for (const int leaf : _waiting) {
        if (Touch(_nodes[leaf].low, _nodes[leaf].high, low, high)) keys.push_back(_nodes[leaf].key);
    }
    if (_root == NONE) return;
    if (!Touch(_nodes[_root].low, _nodes[_root].high, low, high)) return;
    _stack.assign(1, _root);
    while (!_stack.empty()) {
        const Node& node = _nodes[_stack.back()];
        _stack.pop_back();
        if (node.IsLeaf()) {
            keys.push_back(node.key);
            continue;
        }
        for (const int child : node.children) {
            if (Touch(_nodes[child].low, _nodes[child].high, low, high)) _stack.push_back(child);
        }
    }
}

void BoundsTree::Settle() {
    if (_waiting.empty()) return;
    // Counted as the tree holds twice as many nodes as leaves, less one.
    const std::size_t settled = _root == NONE ? 0 : (_nodes.size() - _free.size() - _waiting.size() + 1) / 2;
    if (_waiting.size() < FEWEST_TO_BUILD || _waiting.size() < settled / 4) {
        for (const int leaf : _waiting) Attach(leaf);
        _waiting.clear();
        return;
    }
    std::vector<int> leaves = std::exchange(_waiting, {});
    if (_root != NONE) Dismantle(_root, leaves);
    _root = Build(leaves);
    _nodes[_root].parent = NONE;
}

int BoundsTree::Build(std::span<int> leaves) {
    if (leaves.size() == 1) return leaves[0];
    // Split at the middle leaf along the axis on which their centres spread furthest; ties go by the leaf, so that
    // the shape does not depend on the sort's own order.
    Vector3 low = _sums[leaves[0]];
    Vector3 high = low;
    for (const int leaf : leaves) {
        low = glm::min(low, _sums[leaf]);
        high = glm::max(high, _sums[leaf]);
    }
    const Vector3 spread = high - low;
    const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
    const auto middle = leaves.begin() + static_cast<std::ptrdiff_t>(leaves.size() / 2);
    std::ranges::nth_element(leaves, middle, [&](int a, int b) {
        return _sums[a][axis] < _sums[b][axis] || (_sums[a][axis] == _sums[b][axis] && a < b);
    });
    const int first = Build({leaves.begin(), middle});
    const int second = Build({middle, leaves.end()});

    const int parent = Allocate();
    Node& joint = _nodes[parent];
    joint.low = glm::min(_nodes[first].low, _nodes[second].low);
    joint.high = glm::max(_nodes[first].high, _nodes[second].high);
    joint.children[0] = first;
    joint.children[1] = second;
    _sums[parent] = joint.low + joint.high;
    _nodes[first].parent = parent;
    _nodes[second].parent = parent;
    return parent;
}

void BoundsTree::Dismantle(int node, std::vector<int>& leaves) {
    // Without recursion: a tree grown one box at a time may be deep.
    _stack.assign(1, node);
    while (!_stack.empty()) {
        const int at = _stack.back();
        _stack.pop_back();
        if (_nodes[at].IsLeaf()) {
            leaves.push_back(at);
            continue;
        }
        _stack.push_back(_nodes[at].children[1]);
        _stack.push_back(_nodes[at].children[0]);
        _free.push_back(at);
    }
}

int BoundsTree::Allocate() {
    if (_free.empty()) {
        _nodes.emplace_back();
        _sums.emplace_back(0.0f);
        return static_cast<int>(_nodes.size()) - 1;
    }
    const int index = _free.back();
    _free.pop_back();
    _nodes[index] = {};
    _sums[index] = Vector3(0.0f);
    return index;
}

void BoundsTree::Attach(int leaf) {
    _nodes[leaf].parent = NONE;
    if (_root == NONE) {
        _root = leaf;
        return;
    }
    // Down towards the nearer child, to pair the leaf with the nearest leaf on that way. The way can be long, so it
    // reads only the children and the sums, which lie closer together than the nodes.
    int sibling = _root;
    const Vector3 added = _sums[leaf];
    while (!_nodes[sibling].IsLeaf()) {
        const int(&children)[2] = _nodes[sibling].children;
        const bool nearerFirst = Apart(added, _sums[children[0]]) < Apart(added, _sums[children[1]]);
        sibling = children[nearerFirst ? 0 : 1];
    }

    const int parent = Allocate();
    const int above = _nodes[sibling].parent;
    Node& joint = _nodes[parent];
    joint.low = glm::min(_nodes[sibling].low, _nodes[leaf].low);
    joint.high = glm::max(_nodes[sibling].high, _nodes[leaf].high);
    _sums[parent] = joint.low + joint.high;
    joint.parent = above;
    joint.children[0] = sibling;
    joint.children[1] = leaf;
    _nodes[sibling].parent = parent;
    _nodes[leaf].parent = parent;
    if (above == NONE) {
        _root = parent;
        return;
    }
    Node& up = _nodes[above];
    up.children[up.children[0] == sibling ? 0 : 1] = parent;

    // Widen the boxes above until one already holds the new one.
    for (int node = parent, next = above; next != NONE; node = next, next = _nodes[next].parent) {
        Node& outer = _nodes[next];
        if (Contains(outer.low, outer.high, _nodes[node].low, _nodes[node].high)) break;
        outer.low = glm::min(_nodes[outer.children[0]].low, _nodes[outer.children[1]].low);
        outer.high = glm::max(_nodes[outer.children[0]].high, _nodes[outer.children[1]].high);
        _sums[next] = outer.low + outer.high;
    }
}

void BoundsTree::Detach(int leaf) {
    if (leaf == _root) {
        _root = NONE;
        return;
    }
    const int parent = _nodes[leaf].parent;
    const int above = _nodes[parent].parent;
    const int sibling = _nodes[parent].children[_nodes[parent].children[0] == leaf ? 1 : 0];
    _nodes[sibling].parent = above;
    _free.push_back(parent);
    if (above == NONE) {
        _root = sibling;
        return;
    }
    Node& up = _nodes[above];
    up.children[up.children[0] == parent ? 0 : 1] = sibling;

    // Narrow the boxes above for as long as they change.
    for (int node = above; node != NONE; node = _nodes[node].parent) {
        Node& outer = _nodes[node];
        const Vector3 low = glm::min(_nodes[outer.children[0]].low, _nodes[outer.children[1]].low);
        const Vector3 high = glm::max(_nodes[outer.children[0]].high, _nodes[outer.children[1]].high);
        if (low == outer.low && high == outer.high) break;
        outer.low = low;
        outer.high = high;
        _sums[node] = low + high;
    }
}

}  // namespace Engine
