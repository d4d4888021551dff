/*
 * Controls one egg-opening timeline and fills in what it shows: the egg's pictures, then either an
 * ally's card, name and grade or an amount of meat. The setter for the prize also picks the sound,
 * which stays in a field until the timeline calls PlaySFX at its reveal. Init has to run once
 * before the end of the timeline can be detected. Egg pictures are shared between all directors
 * through a global table.
 */
#include "rewards/gacha/views/gacha_open_director.h"

#include <unordered_map>

#include "data/records/gacha_records.h"
#include "data/statics/data_base.h"
#include "engine/animation/timeline_player.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "progression/allies/ally_inst.h"
#include "rewards/gacha/views/egg_card_view.h"
#include "session/audio/audio_helper.h"
#include "session/props/anim_sync.h"

namespace Tarnwick {

using namespace Engine;

namespace {

/// The pictures of one egg.
struct EggSpriteContainer {
    // The path is a prefix: each picture is loaded from it with its own suffix added.
    explicit EggSpriteContainer(const std::string& path)
        : BottomEgg(Resources::Load<Sprite>(path + "_BottomEgg")),
          TopEgg(Resources::Load<Sprite>(path + "_TopEgg")),
          Piece1(Resources::Load<Sprite>(path + "_Piece1")),
          Piece2(Resources::Load<Sprite>(path + "_Piece2")),
          WholeEgg(Resources::Load<Sprite>(path + "_WholeEgg")) {}

    Asset<Sprite> BottomEgg;
    Asset<Sprite> TopEgg;
    Asset<Sprite> Piece1;
    Asset<Sprite> Piece2;
    Asset<Sprite> WholeEgg;
};

// Keyed by egg id, so an egg used by several directors is loaded once.
struct EggSprites {
    std::unordered_map<int, EggSpriteContainer> eggSpriteDict;
};

}  // namespace

AudioName GachaSFXHelper::ConvertRarity2Audio(EAllyRarityType rarity) {
    switch (rarity) {
        case EAllyRarityType::Common:
        // Common shares the sound of Uncommon; the default branch serves values such as Unknown,
        // which is also the starting value of the field.
        case EAllyRarityType::Uncommon: return AudioName::Gacha_UnCommon;
        case EAllyRarityType::Rare: return AudioName::Gacha_Rare;
        case EAllyRarityType::Epic: return AudioName::Gacha_Epic;
        case EAllyRarityType::Legendary: return AudioName::Gacha_Legendary;
        default: return AudioName::Gacha_Common;
    }
}

ENGINE_REGISTER(GachaOpenDirector_Base)
ENGINE_REGISTER(GachaOpenDirector)

bool GachaOpenDirector::IsCurrTimelineEnd() const {
    // Before Init this is false, because the cached duration would still be 0 and a timeline would
    // count as ended as soon as it moved.
    return _isInitialized && _timelinePlayer->GetTime() > _cachedDuration;
}

void GachaOpenDirector::Init() {
    if (std::exchange(_isInitialized, true)) {
        Log::Error("Already initialized.");
        return;
    }
    // With a share of 0.9, a timeline of 2 seconds counts as ended once its time is past 1.8.
    _cachedDuration = _timelinePlayer->Duration() * END_SHARE;
}

void GachaOpenDirector::SetEgg(int eggId) {
    const auto* egg = Quillane::DataBase::Get<GachaEggData>(eggId);
    CVG_Egg->SetAlpha(egg ? 1.0f : 0.0f);
    IMG_Shadow->SetEnabled(egg != nullptr);
    // Visibility is set above on each call, but the pictures change only with the id. A missing
    // egg leaves the stored id alone, so going back to the previous egg just makes it visible
    // again.
    if (!egg || eggId == _currEggId) return;

    _currEggId = eggId;
    // The pictures are loaded only if the id is not in the table yet; otherwise the existing entry
    // is returned.
    const auto& sprites = Global<EggSprites>().eggSpriteDict.try_emplace(eggId, egg->sprite_path).first->second;
    IMG_BottomEgg->SetSprite(sprites.BottomEgg);
    IMG_TopEgg->SetSprite(sprites.TopEgg);
    IMG_Piece1->SetSprite(sprites.Piece1);
    IMG_Piece2->SetSprite(sprites.Piece2);
    IMG_WholeEgg->SetSprite(sprites.WholeEgg);
}

void GachaOpenDirector::SetAllyInfo(const IAllyInst* ally, int count) {
    if (!ally) {
        Log::Error("allyInst is null");
        return;
    }
    _card->Refresh(*ally, count);
    TMP_AllyName->SetText(ally->Name());
    TMP_AllyGrade->SetText(EnumName(ally->RarityType()));
    if (IMG_GradeRibbon) {
        // The set is built from the serialized list on first use. A rarity without a ribbon keeps
        // the sprite that was there.
        if (_gradeRibbonSet.IsEmpty()) _gradeRibbonSet = MakeBackgroundSet(_gradeRibbons, "GachaOpenDirector");
        if (const auto ribbon = _gradeRibbonSet.Find(ally->RarityType())) IMG_GradeRibbon->SetSprite(ribbon);
    }
    _sfxName = GachaSFXHelper::ConvertRarity2Audio(ally->RarityType());
}

void GachaOpenDirector::SetCurrencyInfos(int amount) {
    TMP_MeatCount->SetText(Text::Format("X{0}", amount));
    _sfxName = AudioName::Gacha_Meat;
}

void GachaOpenDirector::Play() {
    GetObject().SetActive(true);
    _timelinePlayer->Play();
    _timelinePlayer->Evaluate();
}

void GachaOpenDirector::Stop() {
    // The object is switched off last, after the stopped timeline has been evaluated.
    _timelinePlayer->Stop();
    _timelinePlayer->Evaluate();
    GetObject().SetActive(false);
}

void GachaOpenDirector::Hold() {
    _timelinePlayer->Pause();
}

void GachaOpenDirector::PlaySFX() {
    AudioHelper::PlaySFX(_sfxName);
}

}  // namespace Tarnwick
