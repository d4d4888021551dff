#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/curve.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace Engine {
class CanvasGroup;
class Font;
class Image;
class Label;
class Sprite;
struct TextStyle;
}  // namespace Engine

namespace Quillane {

/// The toast itself: it rises while fading in, stays, and rises on while fading out. Its object is never hidden.
class SimpleToastMessageItemView : public Engine::Component {
public:
    /// Without a `bgSprite` the background keeps its picture.
    void Init(const Engine::Asset<Engine::Sprite>& bgSprite, Engine::Color bgColor,
              const Engine::Asset<Engine::Font>& font, const Engine::Asset<Engine::TextStyle>& fontMaterial);
    void Show(std::string_view message, std::function<void()> done);
    void SetFont(const Engine::Asset<Engine::Font>& font, const Engine::Asset<Engine::TextStyle>& fontMaterial);

private:
    struct Pose {
        float height;
        float alpha;
    };

    static constexpr Pose ENTERING{0.0f, 0.0f};
    static constexpr Pose SHOWN{50.0f, 1.0f};
    static constexpr Pose GONE{120.0f, 0.0f};
    static constexpr float FADE_TIME = 0.25f;
    static constexpr float HOLD_TIME = 2.0f;

    Engine::Routine Co_Show(std::function<void()> done);
    Engine::Routine Co_Fade(Pose begin, Pose end);
    void Apply(Pose pose);

    Engine::Ref<Engine::Image> _imageBg;
    Engine::Ref<Engine::Label> _tmpMessage;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Curve _curve = Engine::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Engine::Ref<Engine::RectTransform> _rtfSelf;
    Engine::RoutineHandle _coShow;

    ENGINE_COMPONENT(SimpleToastMessageItemView, Engine::Component, _imageBg, _tmpMessage, _canvasGroup, _curve,
                     _rtfSelf)
};

/// The toast's canvas, which places the item on the screen.
class SimpleToastMessageView : public Engine::Component {
public:
    /// `positionOffset` counts from the template's place, however often this is called.
    void Init(Engine::Vector2 positionOffset, const Engine::Asset<Engine::Sprite>& bgSprite, Engine::Color bgColor,
              const Engine::Asset<Engine::Font>& font, const Engine::Asset<Engine::TextStyle>& fontMaterial);
    void SetSortingOrder(int order);
    void Show(std::string_view message, std::function<void()> done);
    void SetFont(const Engine::Asset<Engine::Font>& font, const Engine::Asset<Engine::TextStyle>& fontMaterial);

private:
    Engine::Ref<Engine::RectTransform> _rtfAlign;
    Engine::Ref<SimpleToastMessageItemView> _itemView;
    std::optional<Engine::Vector2> _orgAlignPos;

    ENGINE_COMPONENT(SimpleToastMessageView, Engine::Component, _rtfAlign, _itemView)
};

}  // namespace Quillane
