/*
 * Carries each treasure box from a table rule to its removal. A request draws a box id by chance
 * and starts a life-cycle timer, whose first action places the object and whose second closes or
 * removes it. An opened box goes to the payout, and the release that follows its closing comes
 * back here to drop the record, save a hidden id or draw the next field box. The static methods at
 * the end all work on one shared `BoxField`. `SetInitData` must run before a level's box or a
 * hidden box is requested, since they need the player and the saved list.
 */
#include "world/treasure/treasure_box_manager.h"

#include <algorithm>
#include <map>

#include "data/records/treasure_box_records.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "session/progress/user_data.h"
#include "world/treasure/opened_box_list.h"
#include "world/treasure/treasure_box_draws.h"
#include "world/treasure/treasure_box_indicator.h"
#include "world/treasure/treasure_box_life_cycle_manager.h"
#include "world/treasure/treasure_box_object.h"
#include "world/treasure/treasure_box_payout.h"
#include "world/treasure/treasure_box_pos.h"

namespace Tarnwick {

using namespace Engine;
using TreasureBoxDraws::GetRandomIndex;
using TreasureBoxDraws::TryRegenAllowed;

namespace {

constexpr float FORWARD_DISTANCE = 10.0f;
constexpr float WALL_MARGIN = 2.0f;
// The scale is 0.25 plus 0.25 for each size level, so level 0 gives 0.25 and level 3 gives 1.0.
constexpr float BASE_SCALE = 0.25f;
constexpr float INCREMENTFACTOR = 0.25f;
/// No box has this id, so it can key the timer that repeats a failed field draw.
constexpr int NO_BOX = 0;
// In seconds. A rule with a `cool_time` of 0 would otherwise repeat a failed draw at once, and
// again at once for as long as the draws fail.
constexpr int MIN_RETRY_TIME = 1;

/// The boxes in the field and the rules by which they come and go.
struct BoxField {
    void CreateBox(EConditionType condition, int param, Vector3 regenPos);
    void CreateHiddenBoxes();
    void Create_FieldTreasureBox();
    const Transform* FieldPoint(int index);

    void StartLifeCycle(const TempBoxData& record, Vector3 position, int aliveTime, int coolTime);
    void Place(TempBoxData record, Vector3 position);
    TreasureBoxObject* InstanceObject(int visualCategory, Vector3 regenPos) const;
    void OnExpired(EConditionType condition, int boxId);
    void RemoveBox(EConditionType condition, int boxId);
    /// Takes a box away without saving it or drawing another.
    void Discard(TempBoxData record);

    // The pointer leads into `boxes`, so it must not be used after a box has been added or erased.
    const TempBoxData* Find(EConditionType condition, int boxId) const;
    void IndicateTarget(int removeIndex);

    // Holds only boxes that have been placed. One that still waits out its cool time exists in its
    // timer alone.
    std::vector<TempBoxData> boxes;
    // The order within each list matters, because the tables name a place by its position in it.
    std::map<EConditionType, std::vector<Ref<TreasureBoxPos>>> regenPos_Dict;
    Ref<Transform> playerTF;
    // Stays 0 until `SetBoxSize` is called, and a box placed before that has no visible size until
    // the call rescales it.
    float reSizeValue = 0;
    OpenedBoxList openedBoxes;
    TreasureBoxPayout payout;
    TreasureBoxIndicator indicator;
};

BoxField& Boxes() {
    return Global<BoxField>();
}

/// Where a level's reward is put down: some way ahead, but short of any wall, behind which it would be lost.
Vector3 AheadOf(const Transform& player) {
    // The ray reaches 12 units, further than the box is ever put, so that a wall just behind the
    // spot counts too. A wall at 11 puts the box at 9, one at 5 puts it at 3, and one at 1 leaves
    // it at the player's own position.
    const auto wall = Physics::Raycast(player.Position() + Math::UP, player.Forward(), FORWARD_DISTANCE + WALL_MARGIN,
                                       Layers::Mask({"Obstacle"}));
    const float distance = wall ? std::max(0.0f, wall->distance - WALL_MARGIN) : FORWARD_DISTANCE;
    return player.Position() + player.Forward() * distance;
}

/// The first rule that covers the player's level and experience, or null.
const CreateFieldTreasureBoxData* CurrentFieldRule() {
    const LevelData progress = UserData::GetLevelData();
    // Both numbers become floats before the division, since 30 / 120 in whole numbers would be 0
    // instead of 25 percent. A `MaxExp` of 0 counts as 100 percent, which also avoids dividing by
    // zero.
    const float percent =
        progress.MaxExp != 0 ? static_cast<float>(progress.CurrExp) / static_cast<float>(progress.MaxExp) * 100 : 100;
    for (const auto& [id, rule] : CreateFieldTreasureBoxData::SortedDataById()) {
        if (progress.CurrLevel < rule->level_min || progress.CurrLevel > rule->level_max) continue;
        // Both ends are included, so where one rule ends at 50 and the next begins at 50, exactly
        // 50 percent goes to the one that comes first.
        if (percent >= static_cast<float>(rule->exp_min) && percent <= static_cast<float>(rule->exp_max)) return rule;
    }
    return nullptr;
}

// Draws twice: first whether the rule gives a box at all, then which of its ids. The box itself
// appears only when the cool time is over.
void BoxField::CreateBox(EConditionType condition, int param, Vector3 regenPos) {
    const auto* rule = CreateTreasureBoxData::TryGetBoxRegenData(condition, param);
    if (!rule || !TryRegenAllowed(rule->regen_prob)) return;
    const int boxId = GetRandomIndex(rule->box_ids, rule->box_probs);
    if (boxId < 0) {
        Log::Error(Text::Format("[TreasureBoxManager.CreateBox] 허용되지 않은 index입니다. boxID : {0}", boxId));
        return;
    }
    const TreasureBoxData* boxData = TreasureBoxData::TryGetBoxData(boxId);
    // A hidden box that has been found is not drawn again, while the other kinds may give the same
    // id many times.
    if (!boxData || (condition == EConditionType::Hidden && openedBoxes.IsOpenBox(boxId))) return;
    // The rule goes into the record so that `TryGetTreasureBoxObj` can later compare its
    // `condition_param`. The object is still null here and is filled in by `Place`.
    StartLifeCycle({condition, boxId, boxData, rule, nullptr}, regenPos, rule->alive_time, rule->cool_time);
}

// The position of a place in the list serves as the rule's `param`. An empty reference is skipped
// but still uses up its number, so the places after it keep their rules.
void BoxField::CreateHiddenBoxes() {
    const auto& places = regenPos_Dict[EConditionType::Hidden];
    if (places.empty()) {
        Log::Error("[TreasureBoxManager.RegenTreasureBox] conditionType의 키가 없거나 posList가 null입니다.");
    }
    for (int index = 0; index < std::ssize(places); ++index) {
        if (places[index]) CreateBox(EConditionType::Hidden, index, places[index]->Area().Position());
    }
}

// Draws one field box by the rule for the player's present progress. `RemoveBox` calls this again
// when a field box goes, which keeps the field supplied.
void BoxField::Create_FieldTreasureBox() {
    const CreateFieldTreasureBoxData* rule = CurrentFieldRule();
    if (!rule) return;
    if (!TryRegenAllowed(rule->regen_prob)) {
        const auto wait = static_cast<float>(std::max(rule->cool_time, MIN_RETRY_TIME));
        // The retry calls the whole method again, so a level gained while waiting can bring
        // another rule into force.
        TreasureBoxLifeCycleManager::Start_BoxLifeCycle(NO_BOX, 0, wait, [this] { Create_FieldTreasureBox(); }, {});
        return;
    }

    // The table counts its points from 1 and the list from 0, so a drawn 3 becomes index 2. A
    // drawn 0 or less turns negative and is caught below.
    const int pointIndex = GetRandomIndex(rule->point_list, rule->point_probs) - 1;
    const int boxId = GetRandomIndex(rule->box_list, rule->box_probs);
    if (pointIndex < 0 || boxId < 0) {
        Log::Error(Text::Format(
            "[TreasureBoxManager.Create_FieldTreasureBox] 허용되지 않은 index입니다. spawnPoint : {0} boxId : {1}",
            pointIndex, boxId));
        return;
    }
    const TreasureBoxData* boxData = TreasureBoxData::TryGetBoxData(boxId);
    const Transform* point = boxData ? FieldPoint(pointIndex) : nullptr;
    if (!point) return;
    // Records are looked up by condition and id, so two field boxes with one id could not be told
    // apart when one of them expires or is released.
    if (Find(EConditionType::Field, boxId)) {
        Log::Warning(Text::Format("이미 필드에 존재하는 id {0}입니다. 생성을 취소합니다.", boxId));
        return;
    }
    StartLifeCycle({EConditionType::Field, boxId, boxData, nullptr, nullptr}, point->Position(), rule->alive_time,
                   rule->cool_time);
}

// `index` must not be negative, which the caller has checked. With 4 places, 3 is the last index
// that passes here.
const Transform* BoxField::FieldPoint(int index) {
    const auto& places = regenPos_Dict[EConditionType::Field];
    if (places.empty()) {
        Log::Error("[TreasureBoxManager.Create_FieldTreasureBox] 현재 해당 컨디션 키가 없습니다!");
    } else if (index >= std::ssize(places)) {
        Log::Error(
            Text::Format("[TreasureBoxManager.Create_FieldTreasureBox] posList가 null이거나 해당 인덱스가 없습니다! "
                         "(posList.Count : {0}, spawnPoint : {1})",
                         places.size(), index));
    } else if (!places[index]) {
        Log::Error("[TreasureBoxManager.Create_FieldTreasureBox] 현재 해당 Transform이 null 입니다!");
    } else {
        return &places[index]->Area();
    }
    return nullptr;
}

// The actions run after this call has returned, so they hold copies of the record and the
// position. The object in that copy is still null, which is why expiry passes on the id and looks
// the record up afresh.
void BoxField::StartLifeCycle(const TempBoxData& record, Vector3 position, int aliveTime, int coolTime) {
    TreasureBoxLifeCycleManager::Start_BoxLifeCycle(
        record.BoxID, static_cast<float>(aliveTime), static_cast<float>(coolTime),
        [this, record, position] { Place(record, position); },
        [this, record] { OnExpired(record.Condition, record.BoxID); });
}

void BoxField::Place(TempBoxData record, Vector3 position) {
    // The same box may have been placed while this one waited out its cool time. The one already
    // standing stays.
    if (Find(record.Condition, record.BoxID)) return;
    record.Box = InstanceObject(record.BoxData->box_visual_category, position);
    if (!record.Box) {
        // Without an object there is nothing to expire, and the timer would go on occupying the
        // id.
        TreasureBoxLifeCycleManager::RemoveDict(record.BoxID);
        return;
    }
    // The callbacks copy the record after `Box` has been set, so the payout receives the object
    // along with it. The third one holds the timer while the dinosaur is opening the box, so that
    // it doesn't expire during the attempt.
    record.Box->Init([this, record] { payout.ShowPopupView(record); },
                     [this, record] { RemoveBox(record.Condition, record.BoxID); },
                     [id = record.BoxID](bool isHeld) { TreasureBoxLifeCycleManager::PauseTime(id, isHeld); },
                     [this] { return payout.CanOpen(); });
    boxes.push_back(record);
    // `NO_BOX` matches no record, so nothing but the hidden boxes is left out.
    IndicateTarget(NO_BOX);
}

TreasureBoxObject* BoxField::InstanceObject(int visualCategory, Vector3 regenPos) const {
    const auto* visual = TreasureBoxVisualCategory::TryGetVisualPath(visualCategory);
    if (!visual) return nullptr;
    const auto* original = Resources::LoadTemplate<TreasureBoxObject>(visual->prefabs_path);
    if (!original) {
        Log::Error("[TreasureBoxManager.InstanceObject] 프리팹이 없습니다. path : " + visual->prefabs_path);
        return nullptr;
    }
    TreasureBoxObject* box = Instantiate(*original, Math::Flat(regenPos), original->GetTransform().LocalRotation());
    // Uses the size in force now. `SetBoxSize` rescales the box if the level changes while it
    // stands.
    box->GetTransform().SetLocalScale(Vector3(reSizeValue));
    return box;
}

// A field box plays its closing first and is removed by its release callback; the other kinds go
// at once. The closing box remains in `boxes` for that time, so the indicator is told to leave it
// out.
void BoxField::OnExpired(EConditionType condition, int boxId) {
    const TempBoxData* record = Find(condition, boxId);
    if (record && record->Box && condition == EConditionType::Field) {
        record->Box->CloseBox();
        IndicateTarget(boxId);
    } else {
        RemoveBox(condition, boxId);
    }
}

void BoxField::RemoveBox(EConditionType condition, int boxId) {
    const TempBoxData* record = Find(condition, boxId);
    if (!record) return;
    // From here on `record` points to an erased element, so the lines below use the parameters.
    // The box must be gone before the next draw, or the same id would be refused as already in the
    // field.
    Discard(*record);
    if (condition == EConditionType::Hidden) openedBoxes.SaveTreasureBox(boxId);
    if (condition == EConditionType::Field) Create_FieldTreasureBox();
}

// Takes the record by value because callers pass an element of `boxes` itself, which the first
// line erases.
void BoxField::Discard(TempBoxData record) {
    std::erase_if(boxes, [&record](const TempBoxData& other) { return other.Box == record.Box; });
    TreasureBoxLifeCycleManager::RemoveDict(record.BoxID);
    // The payout recognises its popup by comparing the box object, so it is told before the object
    // is destroyed.
    payout.OnBoxRemoved(record);
    if (record.Box) record.Box->DestroyBox();
}

const TempBoxData* BoxField::Find(EConditionType condition, int boxId) const {
    const auto found = std::ranges::find_if(
        boxes, [&](const TempBoxData& record) { return record.Condition == condition && record.BoxID == boxId; });
    return found != boxes.end() ? &*found : nullptr;
}

// `removeIndex` is a box id, not a position. With field boxes 3 and 7 and hidden box 5, passing 3
// leaves only 7. The filter works on a copy, so `boxes` keeps all three.
void BoxField::IndicateTarget(int removeIndex) {
    std::vector<TempBoxData> targets = boxes;
    std::erase_if(targets, [removeIndex](const TempBoxData& record) {
        return record.Condition == EConditionType::Hidden || record.BoxID == removeIndex;
    });
    indicator.PointAt(std::move(targets));
}

}  // namespace

void TreasureBoxManager::SetInitData(TreasureBoxPopupView* view, TreasureBoxIndicatorView* indicatorView,
                                     Transform* playerTF, std::function<void(bool)> onShowPopupAction) {
    BoxField& field = Boxes();
    field.playerTF = playerTF;
    // When a box begins to pay, the indicator stops pointing at it, without waiting for the
    // closing to end.
    field.payout.Init(view, std::move(onShowPopupAction), [](int boxId) { Boxes().IndicateTarget(boxId); });
    field.indicator.Init(indicatorView, playerTF);
    // Must come before the hidden boxes are created, because `CreateBox` asks this list which ids
    // have been found.
    field.openedBoxes.LoadTreasureBox();
}

void TreasureBoxManager::SetTreasureBoxPosition(EConditionType conditionType,
                                                const std::vector<Ref<TreasureBoxPos>>& boxPosListData) {
    auto& places = Boxes().regenPos_Dict[conditionType];
    // Places are appended, so the numbers of those already listed don't change. A second call with
    // the same list enters them twice.
    places.insert(places.end(), boxPosListData.begin(), boxPosListData.end());
}

void TreasureBoxManager::RegenTreasureBox(EConditionType conditionType, Vector3 regenPos, int param) {
    BoxField& field = Boxes();
    switch (conditionType) {
        case EConditionType::LevelUp:
            // The spot is worked out at the request, not when the cool time ends, so the box
            // appears ahead of where the player was then. Without a player nothing is spawned.
            if (const Transform* player = field.playerTF) field.CreateBox(conditionType, param, AheadOf(*player));
            break;
        case EConditionType::BossKill: field.CreateBox(conditionType, param, regenPos); break;
        case EConditionType::Hidden: field.CreateHiddenBoxes(); break;
        case EConditionType::Field: field.Create_FieldTreasureBox(); break;
        case EConditionType::Unknown: break;
    }
}

TreasureBoxObject* TreasureBoxManager::TryGetTreasureBoxObj(EConditionType condition, int param) {
    for (const TempBoxData& record : Boxes().boxes) {
        // Field boxes carry no `CreateData`, so asking for one of them gives null.
        if (record.Condition == condition && record.CreateData && record.CreateData->condition_param == param) {
            return record.Box;
        }
    }
    return nullptr;
}

void TreasureBoxManager::SetBoxSize(int sizelevel) {
    BoxField& field = Boxes();
    field.reSizeValue = BASE_SCALE + INCREMENTFACTOR * static_cast<float>(sizelevel);
    for (const TempBoxData& record : field.boxes) {
        if (record.Box) record.Box->GetTransform().SetLocalScale(Vector3(field.reSizeValue));
    }
}

void TreasureBoxManager::SetIndicatorActivation(bool active) {
    Boxes().indicator.SetActivation(active);
    Boxes().IndicateTarget(NO_BOX);
}

void TreasureBoxManager::SetIndicatorVisibility(bool isVisible) {
    Boxes().indicator.SetVisibility(isVisible);
}

void TreasureBoxManager::CreateCheat_HiddenBox() {
    // `CreateBox` checks the found ids, so they have to be forgotten first. Hidden boxes that
    // still stand are not doubled, since `Place` turns the second one away.
    Boxes().openedBoxes.Forget();
    Boxes().CreateHiddenBoxes();
}

void TreasureBoxManager::CreateCheat_FieldBox() {
    BoxField& field = Boxes();
    // Loops over a copy because `Discard` erases from the list. `RemoveBox` would draw a new box
    // for each one removed, whereas here a single draw follows at the end.
    for (const TempBoxData& record : std::vector(field.boxes)) {
        if (record.Condition == EConditionType::Field) field.Discard(record);
    }
    field.Create_FieldTreasureBox();
}

// Hidden boxes are discarded without being saved, so clearing them doesn't count as finding them.
// Each pass erases at least the last record, which ends the loop.
void TreasureBoxManager::AllClearCheat() {
    BoxField& field = Boxes();
    while (!field.boxes.empty()) field.Discard(field.boxes.back());
    field.Create_FieldTreasureBox();
}

}  // namespace Tarnwick
