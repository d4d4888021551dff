#pragma once

#include "foundation/ui/ui_base.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Tarnwick {

class ProgressView;

class AllyExpProgressBar_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Image> IMG_BlueBar;
    Engine::Ref<Engine::Image> IMG_GreenBar;
    Engine::Ref<Engine::Label> TMP_MaxExp;

    ENGINE_COMPONENT(AllyExpProgressBar_Base, Quillane::UIBase, IMG_BlueBar, IMG_GreenBar, TMP_MaxExp)
};

/// The cards that an ally has gathered: blue while it gathers, green once it can level up.
class AllyExpProgressBar : public AllyExpProgressBar_Base {
public:
    void SetProgress(int current, int max, bool isUpgradable, bool isMaxLevel);

private:
    Engine::Ref<ProgressView> _progressView;

    ENGINE_COMPONENT(AllyExpProgressBar, AllyExpProgressBar_Base, _progressView)
};

}  // namespace Tarnwick
