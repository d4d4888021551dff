#pragma once

#include "data/kinds/ally_rarity_type.h"
#include "foundation/ui/ui_base.h"
#include "progression/sprite_set.h"

namespace Engine {
class CanvasGroup;
class Image;
class Label;
class TimelinePlayer;
}  // namespace Engine

namespace Tarnwick {

enum class AudioName : int;
class AnimSyncReceiver;
class EggCardView;
class IAllyInst;

/// The six openings: an ally of each tier, and meat on the background of each.
enum class EGachaOpenDirectorType : int {
    Unknown = -1,
    LowTierAlly = 1,
    MidTierAlly = 2,
    HighTierAlly = 3,
    Meat_LowTierBg = 100,
    Meat_MidTierBg = 101,
    Meat_HighTierBg = 102,
};
ENGINE_ENUM(EGachaOpenDirectorType, Unknown, LowTierAlly, MidTierAlly, HighTierAlly, Meat_LowTierBg, Meat_MidTierBg,
            Meat_HighTierBg)

namespace GachaSFXHelper {
/// The sound of an ally's reveal.
AudioName ConvertRarity2Audio(EAllyRarityType rarity);
}  // namespace GachaSFXHelper

/// The widgets of `GachaOpenDirector`. An opening has those of an ally or that of meat.
class GachaOpenDirector_Base : public Quillane::UIBase {
protected:
    Engine::Ref<Engine::Image> IMG_BottomEgg;
    Engine::Ref<Engine::Image> IMG_TopEgg;
    Engine::Ref<Engine::Image> IMG_Piece1;
    Engine::Ref<Engine::Image> IMG_Piece2;
    Engine::Ref<Engine::Image> IMG_WholeEgg;
    Engine::Ref<Engine::Image> IMG_Shadow;
    Engine::Ref<Engine::CanvasGroup> CVG_Egg;
    Engine::OptionalRef<Engine::Label> TMP_AllyName;
    Engine::OptionalRef<Engine::Label> TMP_AllyGrade;
    Engine::OptionalRef<Engine::Image> IMG_GradeRibbon;  ///< Behind the grade, in the colour of the rarity.
    Engine::OptionalRef<Engine::Label> TMP_MeatCount;

    ENGINE_COMPONENT(GachaOpenDirector_Base, Quillane::UIBase, IMG_BottomEgg, IMG_TopEgg, IMG_Piece1, IMG_Piece2,
                     IMG_WholeEgg, IMG_Shadow, CVG_Egg, TMP_AllyName, TMP_AllyGrade, IMG_GradeRibbon, TMP_MeatCount)
};

/// One timeline in which an egg cracks open and shows its prize.
class GachaOpenDirector : public GachaOpenDirector_Base {
public:
    EGachaOpenDirectorType Type() const { return _type; }
    AnimSyncReceiver* GetAnimSyncReceiver() const { return _animSyncReceiver; }
    bool IsCurrTimelineEnd() const;

    void Init();
    /// An id without a row hides the egg.
    void SetEgg(int eggId);
    void SetAllyInfo(const IAllyInst* ally, int count);
    void SetCurrencyInfos(int amount);

    void Play();
    /// Rewinds and hides.
    void Stop();
    void Hold();
    /// The timeline calls this at its reveal.
    void PlaySFX();

private:
    /// A timeline counts as ended from this share of its length on.
    static constexpr double END_SHARE = 0.9;

    EGachaOpenDirectorType _type = EGachaOpenDirectorType::Unknown;
    Engine::Ref<Engine::TimelinePlayer> _timelinePlayer;
    Engine::Ref<AnimSyncReceiver> _animSyncReceiver;
    Engine::OptionalRef<EggCardView> _card;
    std::vector<BGInfo> _gradeRibbons;
    SpriteSet<EAllyRarityType> _gradeRibbonSet;

    bool _isInitialized = false;
    double _cachedDuration = 0.0;
    int _currEggId = -1;
    AudioName _sfxName = GachaSFXHelper::ConvertRarity2Audio(EAllyRarityType::Unknown);

    ENGINE_COMPONENT(GachaOpenDirector, GachaOpenDirector_Base, _type, _timelinePlayer, _animSyncReceiver, _card,
                     _gradeRibbons, PlaySFX)
};

}  // namespace Tarnwick
