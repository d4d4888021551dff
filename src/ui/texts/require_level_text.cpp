#include "ui/texts/require_level_text.h"

#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/ui/label.h"
#include "ui/motion.h"

namespace Tarnwick {

using namespace Engine;

ENGINE_REGISTER(RequireLevelText)

void RequireLevelText::Show(WorldPin pin, int requireLevel) {
    _timer = 0;
    if (_coShow.IsRunning()) return;
    TMP_requireLevelText->SetText(Text::Format("Level {0} Required!", requireLevel));
    _pin = std::move(pin);
    _pin.Place(*RTF_Root);
    _coShow = StartRoutine(Co_Show());
}

void RequireLevelText::Update() {
    if (_coShow.IsRunning()) _pin.Place(*RTF_Root);
}

Routine RequireLevelText::Co_Show() {
    const Vector3 smallest(_disappearScale);
    co_await Motion::Co_Scale(RTF_Root, smallest, Math::ONE, _appearTime, _appearAnimCurve);
    for (; _timer < MAX_SHOWING_TIME; _timer += Time::Delta()) co_await NextFrame();
    co_await Motion::Co_Scale(RTF_Root, Math::ONE, smallest, _disapperTime, _disappearAnimCurve);
    RTF_Root->SetLocalScale(Math::ONE);
    GetObject().SetActive(false);
}

}  // namespace Tarnwick
