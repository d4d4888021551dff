#pragma once

#include <vector>

#include "foundation/ui/ui_base.h"
#include "progression/sprite_set.h"

namespace Engine {
class Animator;
class Image;
class Label;
}  // namespace Engine

namespace Tarnwick {

class AllyExpProgressBar;
class IAllyInst;

class AllyCard_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::SceneObject> GO_Arrow;
    Engine::Ref<Engine::Image> IMG_BG;
    Engine::Ref<Engine::Image> IMG_Thumbnail;
    Engine::Ref<Engine::Label> TMP_Level;

    ENGINE_COMPONENT(AllyCard_Base, Quillane::UIBase, GO_Arrow, IMG_BG, IMG_Thumbnail, TMP_Level)
};

/// An ally's portrait on the colour of its rarity, with its level or a number of cards.
class AllyCard : public AllyCard_Base {
public:
    using Picture = Engine::Asset<Engine::Sprite>;

    /// The values of the animator's "iState".
    enum class EState : int { Uncollected = 1, Unequipped = 2, Equipped = 3 };

    void RefreshWithLevel(EAllyRarityType rarity, const Picture& thumbnail, bool isCollected, bool isEquipped,
                          bool isUpgradable, bool isMaxLevel, int level, int curExp, int maxExp);
    /// The same, with everything but the equipped mark read from the ally.
    void RefreshWithLevel(const IAllyInst& ally, bool isEquipped);
    void RefreshWithCount(EAllyRarityType rarity, const Picture& thumbnail, int count);
    void RefreshWithCountAndExp(EAllyRarityType rarity, const Picture& thumbnail, int count, int curExp, int maxExp);

private:
    void SetPortrait(EAllyRarityType rarity, const Picture& thumbnail);

    Engine::Ref<Engine::Animator> AMT_Animator;
    Engine::Ref<AllyExpProgressBar> _progressBar;
    std::vector<BGInfo> _bgList;
    SpriteSet<EAllyRarityType> _bgSet;

    ENGINE_COMPONENT(AllyCard, AllyCard_Base, AMT_Animator, _progressBar, _bgList)
};

}  // namespace Tarnwick
