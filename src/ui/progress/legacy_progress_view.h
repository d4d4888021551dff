#pragma once

#include <string>
#include <string_view>

#include "engine/scene/asset.h"
#include "foundation/routines/behaviour_base.h"

namespace Engine {
class Image;
class Label;
class Sprite;
}  // namespace Engine

namespace Tarnwick::Legacy {

class ProgressBarBase;

/// A background, a bar and perhaps a caption: the gauge of most views. Content calls it `LegacyProgressView`.
class ProgressView : public Quillane::BehaviourBase {
public:
    float Progress() const;
    void SetProgress(float progress);
    /// Empty without a caption.
    std::string Text() const;
    void SetText(std::string_view text);
    void SetTextActive(bool isActive);

    const Engine::Asset<Engine::Sprite>& BG() const;
    void SetBG(const Engine::Asset<Engine::Sprite>& sprite);
    const Engine::Asset<Engine::Sprite>& Bar() const;
    void SetBar(const Engine::Asset<Engine::Sprite>& sprite);
    Engine::Color BarColor() const;
    void SetBarColor(Engine::Color color);

    Engine::RectTransform* rectTransform() const { return _rtfSelf; }

private:
    Engine::Ref<Engine::RectTransform> _rtfSelf;
    Engine::Ref<Engine::Image> _imgBg;
    Engine::OptionalRef<Engine::Label> _tmpText;
    Engine::Ref<ProgressBarBase> _progressBar;

    ENGINE_COMPONENT(ProgressView, Quillane::BehaviourBase, _rtfSelf, _imgBg, _tmpText, _progressBar)
};

}  // namespace Tarnwick::Legacy
