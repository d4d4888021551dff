#include "support/state_trace.h"

#include <fmt/format.h>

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
        for (const char c : bytes) _value = (_value ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    }
    std::uint64_t Value() const { return _value; }

private:
    std::uint64_t _value = 0xcbf29ce484222325;
};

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
    _file.open(path, std::ios::app);
    if (const char* dump = std::getenv("TARNWICK_STATE_DUMP")) {
        const std::string range = dump;
        const std::size_t dash = range.find('-');
        _firstDump = std::stoll(range.substr(0, dash));
        _lastDump = dash == std::string::npos ? _firstDump : std::stoll(range.substr(dash + 1));
    }
}

void StateTrace::Record() {
    if (!_file.is_open()) return;
    ++_frame;
    const bool isDumped = _frame >= _firstDump && _frame <= _lastDump;
    RandomStream generator = Random::State();
    Fingerprint poses;
    int objects = 0;
    const auto visit = [&](const auto& self, const Transform& transform, const std::string& path) -> void {
        const SceneObject& object = transform.GetObject();
        if (!object.IsActiveSelf()) return;
        ++objects;
        const std::string line = fmt::format("{} {} {} {}", path, Bits(transform.LocalPosition()),
                                             Bits(transform.LocalRotation()), Bits(transform.LocalScale()));
        poses.Add(line);
        const std::string more = describe ? describe(object) : std::string();
        poses.Add(more);
        if (isDumped) _file << _frame << ' ' << line << more << '\n';
        int index = 0;
        for (const Transform* child : transform.Children()) {
            self(self, *child, fmt::format("{}/{}#{}", path, child->GetObject().Name(), index++));
        }
    };
    int index = 0;
    for (const SceneObject* root : Scene::Roots()) {
        visit(visit, root->GetTransform(), fmt::format("{}#{}", root->Name(), index++));
    }
    _file << _frame << " rng " << fmt::format("{:016x}", generator.Next()) << " objects " << objects << " poses "
          << fmt::format("{:016x}", poses.Value()) << '\n';
}

}  // namespace Testing
