/*
 * Writes a trace of the game's state to a text file, so that two runs can be compared line by
 * line. The constructor reads the environment; without a trace path the file stays closed and
 * `Record` does nothing. Otherwise each `Record` walks the active objects from the roots down,
 * feeds them into one hash, and ends with a line of digest, preceded by the object lines if the
 * frame is in the dump's range.
 */
#include "support/state_trace.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>

#include "engine/core/random.h"
#include "engine/scene/scene.h"

namespace Testing {

using namespace Engine;

namespace {

/// FNV-1a, over the exact bits.
class Fingerprint {
public:
    void Add(std::string_view bytes) {
        // The cast matters where `char` is signed: a byte of 0xE9 would otherwise be extended with
        // ones and alter the upper bits too.
        for (const char c : bytes) _value = (_value ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    }
    template <class T>
    void AddBits(const T& value) {
        // Takes the value's memory as it lies, so it suits only plain types without padding or
        // pointers.
        Add(std::string_view(reinterpret_cast<const char*>(&value), sizeof(value)));
    }
    std::uint64_t Value() const { return _value; }

private:
    std::uint64_t _value = 0xcbf29ce484222325;
};

// Hexadecimal bits show a difference that rounded decimals would hide: 1.0 is 3f800000, and the
// next float 3f800001.
std::string Bits(Vector3 v) {
    return fmt::format("{:08x},{:08x},{:08x}", std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y),
                       std::bit_cast<std::uint32_t>(v.z));
}

std::string Bits(Quaternion q) {
    return fmt::format("{:08x},{:08x},{:08x},{:08x}", std::bit_cast<std::uint32_t>(q.x),
                       std::bit_cast<std::uint32_t>(q.y), std::bit_cast<std::uint32_t>(q.z),
                       std::bit_cast<std::uint32_t>(q.w));
}

}  // namespace

StateTrace::StateTrace() {
    const char* path = std::getenv("TARNWICK_STATE_TRACE");
    if (!path) return;
    // Appending lets the tests of one run, or several runs, share a file; the test's name marks
    // where each begins.
    _file.open(path, std::ios::app);
    if (const auto* test = testing::UnitTest::GetInstance()->current_test_info()) {
        _file << "test " << test->test_suite_name() << '.' << test->name() << '\n';
    }
    if (const char* dump = std::getenv("TARNWICK_STATE_DUMP")) {
        const std::string range = dump;
        const std::size_t dash = range.find('-');
        _firstDump = std::stoll(range.substr(0, dash));
        // "120-125" dumps frames 120 to 125, and "120" that frame alone. Frames count from 1.
        _lastDump = dash == std::string::npos ? _firstDump : std::stoll(range.substr(dash + 1));
    }
}

void StateTrace::Record() {
    if (!_file.is_open()) return;
    ++_frame;
    const bool isDumped = _frame >= _firstDump && _frame <= _lastDump;
    // A copy, so that drawing a number for the digest does not advance the game's own generator.
    RandomStream generator = Random::State();
    Fingerprint poses;
    int objects = 0;
    // The path is only spelt out for a dump: the digest takes each name with its depth.
    const auto visit = [&](const auto& self, const Transform& transform, int depth, const std::string& path) -> void {
        const SceneObject& object = transform.GetObject();
        // Returning here leaves out the children as well, which are inactive along with their
        // parent.
        if (!object.IsActiveSelf()) return;
        ++objects;
        const Vector3 position = transform.LocalPosition();
        const Quaternion rotation = transform.LocalRotation();
        const Vector3 scale = transform.LocalScale();
        // Depth tells a child from a sibling, which would otherwise hash alike when visited in the
        // same order.
        poses.AddBits(depth);
        poses.Add(object.Name());
        poses.AddBits(position);
        poses.AddBits(rotation);
        poses.AddBits(scale);
        const std::string more = describe ? describe(object) : std::string();
        poses.Add(more);
        if (isDumped) {
            _file << _frame << ' ' << path << ' ' << Bits(position) << ' ' << Bits(rotation) << ' ' << Bits(scale)
                  << more << '\n';
        }
        int index = 0;
        for (const Transform* child : transform.Children()) {
            const std::string childPath =
                isDumped ? fmt::format("{}/{}#{}", path, child->GetObject().Name(), index++) : std::string();
            self(self, *child, depth + 1, childPath);
        }
    };
    int index = 0;
    for (const SceneObject* root : Scene::Roots()) {
        visit(visit, root->GetTransform(), 0, isDumped ? fmt::format("{}#{}", root->Name(), index++) : std::string());
    }
    _file << _frame << " rng " << fmt::format("{:016x}", generator.Next()) << " objects " << objects << " poses "
          << fmt::format("{:016x}", poses.Value()) << '\n';
}

}  // namespace Testing
