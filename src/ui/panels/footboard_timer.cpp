#include "ui/panels/footboard_timer.h"

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(Footboard_Timer_Base)
ENGINE_REGISTER(Footboard_Timer)

namespace {

struct Countdowns {
    std::vector<Ref<Footboard_Timer>> live;
    std::uint64_t nextSequence = 0;
};

}  // namespace

void Footboard_Timer::Init(Vector3 initPos, float) {
    GetTransform().SetPosition(initPos + Math::UP);
    GetTransform().SetEulerAngles({90, 50, 0});
    _laidAt = Time::Unscaled();
    Settle();
}

void Footboard_Timer::Refresh(std::string_view time, float secondsLeft) {
    TMP_LeftTime->SetText(time);
    _secondsLeft = secondsLeft;
    Settle();
}

void Footboard_Timer::OnEnable() {
    auto& countdowns = Global<Countdowns>();
    _sequence = countdowns.nextSequence++;
    countdowns.live.emplace_back(this);
}

void Footboard_Timer::OnDisable() {
    std::erase(Global<Countdowns>().live, Ref<Footboard_Timer>(this));
}

bool Footboard_Timer::Covers(const Footboard_Timer& other) const {
    // It lies flat but turned, so any two whose middles are closer than its long side may cross.
    const float reach = GetRectTransform().Size().x * GetTransform().WorldScale().x;
    return glm::length(Math::Flat(other.GetTransform().Position() - GetTransform().Position())) < reach;
}

void Footboard_Timer::Settle() {
    auto& live = Global<Countdowns>().live;
    std::erase(live, nullptr);
    const bool outranked = std::ranges::any_of(live, [&](const Ref<Footboard_Timer>& other) {
        if (other.Get() == this || !Covers(*other)) return false;
        return other->_secondsLeft < _secondsLeft ||
               (other->_secondsLeft == _secondsLeft && other->_sequence < _sequence);
    });
    const bool isDue = Time::Unscaled() - _laidAt >= SHOW_DELAY;
    if (auto* canvas = GetComponent<Canvas>()) canvas->SetEnabled(isDue && !outranked);
}

}  // namespace Tarnwick
