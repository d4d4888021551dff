#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "engine/physics/bounds_tree.h"

namespace {

using namespace Engine;

/// The tree beside a plain list of the same boxes, which a search of the tree must agree with.
class Boxes {
public:
    explicit Boxes(unsigned seed) : _random(seed) {}

    void Insert(int count) {
        for (int i = 0; i < count; ++i) {
            const Vector3 center = Anywhere();
            const Vector3 reach = Size();
            const BoundsTree::Key key{_nextKey++, i % 3};
            _boxes.push_back({center - reach, center + reach, key, _tree.Insert(center, reach, key)});
        }
    }

    /// Moves every other box, some a little (within their slack) and some far.
    void MoveSome() {
        for (std::size_t at = 0; at < _boxes.size(); at += 2) {
            Entry& entry = _boxes[at];
            const Vector3 reach = (entry.high - entry.low) / 2.0f;
            const Vector3 center = at % 4 == 0 ? entry.low + reach + 0.1f : Anywhere();
            _tree.Move(entry.leaf, center, reach);
            // As the tree keeps it: where it left its box, with room to move on.
            const bool isInside = glm::all(glm::lessThanEqual(entry.low, center - reach)) &&
                                  glm::all(glm::lessThanEqual(center + reach, entry.high));
            if (!isInside) {
                entry.low = center - reach - SLACK;
                entry.high = center + reach + SLACK;
            }
        }
    }

    void RemoveSome(int count) {
        for (int i = 0; i < count && !_boxes.empty(); ++i) {
            const auto at = std::uniform_int_distribution<std::size_t>(0, _boxes.size() - 1)(_random);
            _tree.Remove(_boxes[at].leaf);
            _boxes.erase(_boxes.begin() + static_cast<std::ptrdiff_t>(at));
        }
    }

    void Settle() { _tree.Settle(); }

    /// Searches a spread of places, small and large, and counts the boxes found.
    int ExpectSearchesAgree() {
        int found = 0;
        for (int search = 0; search < 60; ++search) {
            const Vector3 center = Anywhere();
            const Vector3 reach = Size() * (search % 5 == 0 ? 20.0f : 1.0f);
            std::vector<BoundsTree::Key> keys;
            _tree.Collect(center, reach, keys);
            std::ranges::sort(keys);
            EXPECT_EQ(keys, Touching(center, reach)) << "search " << search;
            found += static_cast<int>(keys.size());
        }
        return found;
    }

private:
    /// The room that the tree gives a box that leaves its own.
    static constexpr float SLACK = 0.5f;

    struct Entry {
        Vector3 low;
        Vector3 high;
        BoundsTree::Key key;
        BoundsTree::Leaf leaf;
    };

    Vector3 Anywhere() {
        std::uniform_real_distribution<float> coordinate(-100.0f, 100.0f);
        return {coordinate(_random), coordinate(_random) / 10, coordinate(_random)};
    }
    Vector3 Size() {
        std::uniform_real_distribution<float> half(0.1f, 4.0f);
        return {half(_random), half(_random), half(_random)};
    }

    std::vector<BoundsTree::Key> Touching(const Vector3& center, const Vector3& reach) const {
        std::vector<BoundsTree::Key> keys;
        for (const Entry& entry : _boxes) {
            if (glm::all(glm::lessThanEqual(entry.low, center + reach)) &&
                glm::all(glm::lessThanEqual(center - reach, entry.high))) {
                keys.push_back(entry.key);
            }
        }
        std::ranges::sort(keys);
        return keys;
    }

    std::mt19937 _random;
    BoundsTree _tree;
    std::vector<Entry> _boxes;
    int _nextKey = 0;
};

// Boxes inserted in batches large and small, settled or not yet, then moved and removed: every search finds what a
// look at every box finds, in whatever shape the tree took.
TEST(BoundsTreeTest, FindsWhatALookAtEveryBoxFinds) {
    Boxes boxes(5);
    boxes.Insert(3000);  // Waiting: found one by one.
    EXPECT_GT(boxes.ExpectSearchesAgree(), 100);
    boxes.Settle();  // Built at once.
    boxes.ExpectSearchesAgree();
    boxes.Insert(10);  // Few: added one by one.
    boxes.Settle();
    boxes.ExpectSearchesAgree();
    boxes.Insert(2000);  // Many beside those in the tree: all built again.
    boxes.Settle();
    boxes.ExpectSearchesAgree();
    boxes.Insert(5);  // Moving and removing settle what waits.
    boxes.RemoveSome(700);
    boxes.ExpectSearchesAgree();
    boxes.Insert(50);
    boxes.MoveSome();
    boxes.ExpectSearchesAgree();
    boxes.RemoveSome(5000);
    EXPECT_EQ(boxes.ExpectSearchesAgree(), 0);
    boxes.Insert(1);
    boxes.Settle();
    boxes.ExpectSearchesAgree();
}

}  // namespace
