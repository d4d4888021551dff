/*
 * Plays bursts of pooled icons that spread from one point into a ring and then fly to another.
 * Init comes before the first burst, as it makes the helper rect and fills the pool. Play takes
 * free icons, works out a course for each, and starts a Co_Spread per icon and one Co_Play, which
 * waits for the ring to form, starts the flights and reports their times. Bursts may overlap: they
 * share the pool and _lastUsedPartialIndex, and an icon stays with its burst until its own Init
 * frees it.
 */
#include "ui/counters/currency_effector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/text.h"
#include "engine/engine.h"
#include "foundation/math/math_util.h"
#include "ui/counters/currency_particle.h"
#include "ui/motion.h"
#include "ui/ui_helper.h"

namespace Tarnwick {

using namespace Engine;
using Quillane::MathUtil::Lerp_Percent_Between_A_and_B;

ENGINE_REGISTER(CurrencyEffector)

namespace {

// The turn from one icon of the ring to the next, in radians.
constexpr float MIN_ANGLE_STEP = Math::PI / 10;
constexpr float MAX_ANGLE_STEP = Math::PI * 9 / 40;

}  // namespace

void CurrencyEffector::Init() {
    GenerateCalcSupportRTF();
    if (!_particleOrigin) return;
    // Dead entries go first, so that only live icons count. With 100 wanted and 30 alive, 70 are
    // made; a full pool gets none, so Init can run again.
    std::erase(_particleList, nullptr);
    GeneratePartial(_particleCount - static_cast<int>(_particleList.size()));
}

void CurrencyEffector::SetSpreadPoint_FromUI(Vector3 worldPosition) {
    if (_spread_CenterPoint) UIHelper::PlaceOnCanvas(*_spread_CenterPoint, worldPosition);
}

void CurrencyEffector::SetAbsorbPoint_FromUI(Vector3 worldPosition) {
    if (_absorb_CenterPoint) UIHelper::PlaceOnCanvas(*_absorb_CenterPoint, worldPosition);
}

void CurrencyEffector::Play(Asset<Sprite> iconSprite, Vector2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
                            std::function<void()> onFinishAbsorb, const Transform* spreadPoint) {
    if (count <= 0) return;
    if (spreadPoint) SetSpreadPoint_FromUI(spreadPoint->Position());
    ResetRTF();
    // An inactive effect could never land its icons.
    std::vector<SpreadInfo> infos = Calc_PlayInfos(GetObject().IsActiveInScene() ? count : 0);
    // The callback must come even now, because Co_FlyIcons waits frame by frame until it has the
    // arrival times. Co_Play cannot take over here, since it needs at least one entry.
    if (infos.empty()) {
        if (onPlayAbsorb) onPlayAbsorb(0, 0);
        if (onFinishAbsorb) onFinishAbsorb();
        return;
    }
    for (const SpreadInfo& info : infos) {
        if (iconSprite) {
            info.Partial->SetIconSprite(iconSprite);
            info.Partial->SetSizeDelta(iconSize);
        }
        // Co_Spread gets its own copy, so the list can be moved into Co_Play afterwards.
        StartRoutine(Co_Spread(info));
    }
    StartRoutine(Co_Play(std::move(infos), std::move(onPlayAbsorb), std::move(onFinishAbsorb)));
}

void CurrencyEffector::Play(Asset<Sprite> iconSprite, Vector2 iconSize, int count, OnPlayAbsorb onPlayAbsorb,
                            const Transform* spreadPoint) {
    Play(std::move(iconSprite), iconSize, count, std::move(onPlayAbsorb), nullptr, spreadPoint);
}

void CurrencyEffector::Play(int count, OnPlayAbsorb onPlayAbsorb, std::function<void()> onFinishAbsorb,
                            const Transform* spreadPoint) {
    Play(nullptr, {}, count, std::move(onPlayAbsorb), std::move(onFinishAbsorb), spreadPoint);
}

void CurrencyEffector::Play(int count, OnPlayAbsorb onPlayAbsorb, const Transform* spreadPoint) {
    Play(count, std::move(onPlayAbsorb), nullptr, spreadPoint);
}

void CurrencyEffector::HideAllParticle() {
    // The routines stop before the icons are freed; otherwise an old flight could go on moving an
    // icon that a new burst has taken.
    StopAllRoutines();
    for (std::size_t index = 0; index < _particleList.size(); ++index) {
        if (_particleList[index]) {
            _particleList[index]->Init();
        } else {
            Log::Warning(Text::Format("[CurrencyEffector - HideAllParticle] {0}'s ParticleList[{1}] is null !",
                                      GetObject().Name(), index));
        }
    }
}

void CurrencyEffector::Start() {
    if (_autoInitOnStart) Init();
}

void CurrencyEffector::GenerateCalcSupportRTF() {
    if (_calcSupportRTF) return;
    SceneObject* support = CreateRectObject("CalcSupport", &GetTransform());
    support->SetActive(false);
    _calcSupportRTF = &support->GetRectTransform();
}

void CurrencyEffector::GeneratePartial(int count) {
    for (int made = 0; made < count; ++made) {
        CurrencyParticle* particle = Instantiate(*_particleOrigin, &GetTransform());
        particle->Init();
        _particleList.emplace_back(particle);
    }
}

void CurrencyEffector::ResetRTF() {
    if (auto* rect = GetComponent<RectTransform>()) rect->SetSizeDelta({});
}

Vector2 CurrencyEffector::Calc_WorldToAnchoredPos(const RectTransform* targetRTF) {
    if (!_calcSupportRTF) {
        Log::Warning("[CurrencyEffector - Calc_WorldToAnchoredPos] _calcSupportRTF is null!");
        return {};
    }
    if (!targetRTF) {
        Log::Warning("[CurrencyEffector - Calc_WorldToAnchoredPos] target is null!");
        return {};
    }
    // The helper is a child of this object, as the icons are, so its position read back after the
    // move is in the terms they use. Adding the rect's centre aims at the middle of the target,
    // wherever its pivot lies.
    _calcSupportRTF->SetPosition(targetRTF->Position());
    return _calcSupportRTF->AnchoredPosition() + targetRTF->LocalRect().Center();
}

std::vector<CurrencyParticle*> CurrencyEffector::TakeParticles(int count) {
    std::vector<CurrencyParticle*> taken;
    // The search goes on from the slot looked at last and wraps round. It visits at most `entries`
    // slots, so an empty pool never reaches the modulo by its size.
    const auto lookAtNext = [&](std::size_t entries) {
        for (; entries > 0 && std::ssize(taken) < count; --entries) {
            _lastUsedPartialIndex = (_lastUsedPartialIndex + 1) % _particleList.size();
            CurrencyParticle* particle = _particleList[_lastUsedPartialIndex];
            if (!particle || particle->IsUsed()) continue;
            particle->Use();
            taken.push_back(particle);
        }
    };
    const int poolSize = static_cast<int>(_particleList.size());
    lookAtNext(poolSize);

    const int room = _autoGenerateMaxCount - poolSize;
    const int wanted = std::min(count - static_cast<int>(taken.size()), room);
    if (wanted > 0 && _autoGenerate && _autoGenerateCount > 0 && _particleOrigin) {
        // The pool grows in whole batches, cut to the room left. With 100 icons all in use, a
        // count of 120, batches of 50 and a limit of 300, wanted is 120, steps is 3 and added is
        // 150.
        const int steps = (wanted + _autoGenerateCount - 1) / _autoGenerateCount;
        const int added = std::min(steps * _autoGenerateCount, room);
        GeneratePartial(added);
        // With 100 old icons the index becomes 99 and the search starts at slot 100. If the pool
        // was empty and got 50, it becomes 49 and wraps to slot 0.
        _lastUsedPartialIndex = (poolSize > 0 ? poolSize : added) - 1;  // Just before the first new icon.
        lookAtNext(added);
    }
    return taken;
}

std::vector<CurrencyEffector::SpreadInfo> CurrencyEffector::Calc_PlayInfos(int count) {
    const Vector2 center = Calc_WorldToAnchoredPos(_spread_CenterPoint);
    const Vector2 landing = Calc_WorldToAnchoredPos(_absorb_CenterPoint);
    std::vector<SpreadInfo> infos;
    float angle = 0;
    for (CurrencyParticle* particle : TakeParticles(count)) {
        // A step is 18 to 40.5 degrees, so one turn holds about 9 to 20 icons; a larger burst goes
        // round again, each icon at its own random radius.
        angle += Random::Range(MIN_ANGLE_STEP, MAX_ANGLE_STEP);
        const float radius = Random::Range(_spread_MinDistance, _spread_MaxDistance);
        const Vector2 ringPoint = center + radius * Vector2(std::cos(angle), std::sin(angle));
        const float spreadTime = Lerp_Percent_Between_A_and_B(_spread_MinDistance, _spread_MaxDistance, radius,
                                                              _spread_MinTimeLength, _spread_MaxTimeLength);
        particle->SetAnchoredPosition(center);
        infos.push_back({particle, ringPoint, spreadTime, glm::distance(ringPoint, landing), landing});
    }
    return infos;
}

Routine CurrencyEffector::Co_Play(std::vector<SpreadInfo> infos, OnPlayAbsorb onPlayAbsorb,
                                  std::function<void()> onFinishAbsorb) {
    // The longest spread sets the wait, so that no flight starts before the whole ring has formed.
    co_await Seconds(std::ranges::max(infos, {}, &SpreadInfo::SpraedTimeLength).SpraedTimeLength);

    const auto [nearest, farthest] = std::ranges::minmax(infos, {}, &SpreadInfo::AbsorbDist);
    std::vector<float> flightTimes;
    std::vector<RoutineHandle> flights;
    for (const SpreadInfo& info : infos) {
        // The time depends on where the distance lies between the nearest and the farthest icon of
        // this burst, not on the distance alone.
        flightTimes.push_back(Lerp_Percent_Between_A_and_B(nearest.AbsorbDist, farthest.AbsorbDist, info.AbsorbDist,
                                                           _absorb_MinTimeLength, _absorb_MaxTimeLength));
        flights.push_back(StartRoutine(Co_Absorb(info, flightTimes.back())));
    }
    if (onPlayAbsorb) onPlayAbsorb(std::ranges::min(flightTimes), std::ranges::max(flightTimes));

    if (!onFinishAbsorb) co_return;
    for (const RoutineHandle& flight : flights) co_await flight;
    onFinishAbsorb();
}

Routine CurrencyEffector::Co_Spread(SpreadInfo info) {
    const Vector2 start = info.Partial->AnchoredPosition();
    info.Partial->SetLocalScale(Vector3(_spread_StartScale));
    info.Partial->SetAlpha(1);
    co_await Motion::Co_StepLater(info.SpraedTimeLength, [&](float ratio) {
        // The icon may have been destroyed or freed since the last step, and a freed one must stay
        // parked.
        if (!info.Partial || !info.Partial->IsUsed()) return;
        info.Partial->SetAnchoredPosition(Math::Lerp(start, info.SpreadEndPoint, _spread_MoveCurve.Evaluate(ratio)));
        info.Partial->SetLocalScale(
            Vector3(Math::Lerp(_spread_StartScale, _spread_EndScale, _spread_ScaleCurve.Evaluate(ratio))));
    });
}

Routine CurrencyEffector::Co_Absorb(SpreadInfo info, float timeLength) {
    const auto isFlying = [&] { return info.Partial && info.Partial->IsUsed(); };
    if (!isFlying()) co_return;
    const Vector2 start = info.Partial->AnchoredPosition();
    co_await Motion::Co_StepLater(timeLength, [&](float ratio) {
        if (!isFlying()) return;
        info.Partial->SetAnchoredPosition(Math::Lerp(start, info.AbosrbEndPoint, _absorb_MoveCurve.Evaluate(ratio)));
        info.Partial->SetLocalScale(
            Vector3(Math::Lerp(_spread_EndScale, _absorb_EndScale, _absorb_ScaleCurve.Evaluate(ratio))));
    });
    if (!isFlying()) co_return;
    // The icon is freed before the event is raised, so a listener that starts a new burst can
    // already reuse it.
    info.Partial->Init();
    OnAbsorbParticle.Raise();
}

}  // namespace Tarnwick
