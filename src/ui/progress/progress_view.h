#pragma once

#include <string_view>

#include "engine/scene/asset.h"
#include "foundation/routines/behaviour_base.h"

namespace Engine {
class Image;
class Label;
class Sprite;
}  // namespace Engine

namespace Tarnwick {

class ProgressBarBase;

/// A background, a bar that redraws itself, and perhaps a caption. Most views use `Legacy::ProgressView` instead.
class ProgressView : public Quillane::BehaviourBase {
public:
    void SetProgress(float progress);
    void SetText(std::string_view text);
    void SetBGSprite(const Engine::Asset<Engine::Sprite>& sprite);
    void SetBarSprite(const Engine::Asset<Engine::Sprite>& sprite);
    void SetBarColor(Engine::Color color);

    Engine::RectTransform* rectTransform() const { return RTF_Self; }

private:
    Engine::Ref<Engine::RectTransform> RTF_Self;
    Engine::Ref<Engine::Image> IMG_Bg;
    Engine::OptionalRef<Engine::Label> TMP_Text;
    Engine::Ref<ProgressBarBase> _progressBar;

    ENGINE_COMPONENT(ProgressView, Quillane::BehaviourBase, RTF_Self, IMG_Bg, TMP_Text, _progressBar)
};

}  // namespace Tarnwick
