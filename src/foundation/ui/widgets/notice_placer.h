#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
}  // namespace Engine

namespace Quillane {

/// Carries a notice, such as a toast or the stat sheet, into the band that the frontmost screen keeps for notices
/// (`FieldScreen`), and back to where its template has it when no such screen is up. It moves only while the notice
/// cannot be seen or as it comes up, so that a notice on screen moves only when the screen under it changes. Of two
/// notices whose boxes meet, the older is not drawn while the newer is up; what it runs goes on meanwhile. A notice
/// that the band cannot hold is drawn smaller, to fit it.
class NoticePlacer : public Engine::Component {
private:
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Switches off the notice's canvas while it gives way.
    void GiveWay(bool isGivingWay);

    /// The box that the notice takes while it is read, as laid out with this object where its template has it.
    Engine::Ref<Engine::RectTransform> _box;
    /// The notice's fade: at 0, or with its object inactive, the notice is not seen. Without it, the object's activity
    /// alone says so.
    Engine::OptionalRef<Engine::CanvasGroup> _fade;
    Engine::OptionalRef<Engine::SceneObject> _notice;

    Engine::Vector2 _offset{0};  ///< Of this object from where its template has it, in its parent's units.
    float _scale = 1;            ///< Of this object, to fit the band.
    bool _wasSeen = false;
    bool _isGivingWay = false;
    int _cameUp = 0;                               ///< The how-manieth notice it was to come up, the last time it did.
    const Engine::RectTransform* _band = nullptr;  ///< Compared only, never followed: it may be gone.
    Engine::Vector3 _bandAt{0};                    ///< Where its centre was.
    Engine::Vector2Int _screenSize{0};

    ENGINE_COMPONENT(NoticePlacer, Engine::Component, _box, _fade, _notice)
};

}  // namespace Quillane
