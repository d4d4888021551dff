#include "ui/texts/text_view.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/engine.h"
#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "session/pools/ui_pool.h"
#include "session/progress/user_data.h"
#include "ui/texts/damage_text.h"
#include "ui/texts/exp_text.h"
#include "ui/texts/require_level_text.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(TextView_Base)
ENGINE_REGISTER(TextView)

namespace {

template <class Piece>
Piece* TakeFromPool(EUIPoolType type, RectTransform& parent) {
    auto* piece = dynamic_cast<Piece*>(UIPool::Get(type));
    if (piece) piece->Rect().SetParent(&parent, false);
    return piece;
}

}  // namespace

void TextView::Init(RectTransform* canvas) {
    _RTF_Canvas = canvas;
}

void TextView::Show_Damage(Transform* target, const AttackData& data) {
    if (auto* text = TakeFromPool<DamageText>(EUIPoolType::Pool_Damage, *RTF_Root)) {
        text->Show({*_RTF_Canvas, *RTF_AnchorTarget, *target}, data, ClearLift(*target, text->BeginPosY()));
    }
}

Vector2 TextView::ClearLift(const Transform& target, float beginPosY) {
    const Camera* camera = Camera::Main();
    if (!camera || !_RTF_Canvas) return {};
    const Vector2 perPixel = _RTF_Canvas->Size() / Vector2(Screen::Size());
    const auto onCanvas = [&](Vector3 point) { return perPixel * Vector2(camera->WorldToScreenPoint(point)); };
    const Vector2 natural = onCanvas(target.Position()) + Vector2(0, beginPosY);
    Vector2 start = natural;

    if (_keptClear && _keptClear->IsActiveInScene()) {
        Bounds drawn;
        for (const MeshRenderer* renderer : _keptClear->GetComponentsInChildren<MeshRenderer>()) {
            if (!renderer->HasBounds()) continue;
            const OrientedBox box = renderer->WorldBox();
            for (int corner = 0; corner < 8; ++corner) {
                Vector3 point = box.center;
                for (int axis = 0; axis < 3; ++axis) point += box.reach[axis] * ((corner >> axis) & 1 ? 1.0f : -1.0f);
                drawn.Include(Vector3(onCanvas(point), 0));
            }
        }
        // A number that would start on the body, or just under it, starts over its head.
        if (!drawn.Empty() && start.x > drawn.min.x && start.x < drawn.max.x && start.y > drawn.min.y - _stackStep &&
            start.y < drawn.max.y + _clearance) {
            start.y = drawn.max.y + _clearance;
        }
    }

    const double now = Time::Scaled();
    std::erase_if(_starts, [&](const Start& earlier) { return now - earlier.time > _stackTime; });
    // Each move is upwards and past the start that caused it, so this ends.
    for (bool moved = true; moved;) {
        moved = false;
        for (const Start& earlier : _starts) {
            if (std::abs(earlier.at.x - start.x) < _stackReach && std::abs(earlier.at.y - start.y) < _stackStep) {
                start.y = earlier.at.y + _stackStep;
                moved = true;
            }
        }
    }
    _starts.push_back({start, now});
    return start - natural;
}

void TextView::Show_Exp(Transform* target, int exp) {
    if (auto* text = TakeFromPool<ExpText>(EUIPoolType::Pool_Exp, *RTF_Root)) {
        text->Show({*_RTF_Canvas, *RTF_AnchorTarget, *target}, exp);
    }
}

void TextView::Show_RequireLevel(Vector3 target, int level) {
    if (!_requireLevelText || UserData::Level() >= level) return;
    _requireLevelText->GetObject().SetActive(true);
    _requireLevelText->Show({*_RTF_Canvas, *RTF_AnchorTarget, target}, level);
}

}  // namespace Tarnwick
