/*
 * Grants one quest prize by its type: currency and the key go to the wallet, experience to the
 * user data and a stone to `RewardHelper`. Where a counter shows the gain, its start position is
 * set first and the amount is added afterwards.
 */
#include "session/economy/reward.h"

#include "engine/platform/input.h"
#include "session/counters/event_collector.h"
#include "session/economy/currency_manager.h"
#include "session/economy/currency_type_extension.h"
#include "session/economy/reward_helper.h"
#include "session/progress/user_data.h"
#include "ui/counters/amber_hud.h"
#include "ui/counters/exp_hud.h"
#include "ui/counters/gem_hud.h"
#include "ui/counters/key_a_hud.h"
#include "ui/counters/meat_hud.h"

namespace Tarnwick {

using namespace Engine;

namespace {

constexpr int FIRST_KEY = 1;

}  // namespace

void Reward::Receive() const {
    const Vector2 pointer = Input::PointerPosition();
    switch (_type) {
        case ERewardType::Currency: {
            const auto currency = static_cast<ECurrencyType>(_param);
            // The position has to be set before the amount is added, because it applies to the
            // next gain and the wallet raises its change event during the call.
            SetUHDSpreadPos(currency, pointer);
            CurrencyManager::AddCurrencyAmount(currency, _value);
            // The wallet counts only negative amounts by itself, so the gain is counted here and
            // marked as coming from a quest. A prize of 50 amber sends `GetAmber` with 50.
            EventCollector::AddEventCount(CurrencyTypeExtension::ConvertToEventType(currency, false), _value,
                                          static_cast<int>(EGettingCurrencyMethod::Quest));
            break;
        }
        case ERewardType::Exp:
            ExpHUD::SetSpreadQuestPos({pointer, 0.0f});
            ExpHUD::EnableUseAbsorbFxAll(true);
            UserData::AddExp(_value);
            break;
        // The parameter alone says which stone it is, counted from 1; `_value` plays no part.
        case ERewardType::Stone: RewardHelper::ReceiveStone(_param); break;
        case ERewardType::Key:
            // A key with another number leaves here, before the counter or the wallet is touched.
            if (_param != FIRST_KEY) break;
            KeyA_HUD::InitStaticCachePos({pointer, 0.0f});
            KeyA_HUD::SetSpreadPosByCachePos();
            CurrencyManager::AddCurrencyAmount(ECurrencyType::Key_A, _value);
            break;
        default: break;
    }
}

// This only prepares the counters and grants nothing. Currencies other than these three leave
// every counter as it was.
void Reward::SetUHDSpreadPos(ECurrencyType type, Vector2 position) {
    const Vector3 point{position, 0.0f};
    switch (type) {
        case ECurrencyType::Meat:
            MeatHUD::SetSpreadQuestPosAll(point);
            MeatHUD::EnableUseAbsorbFxAll(true);
            break;
        case ECurrencyType::Amber:
            AmberHUD::SetSpreadQuestPos(point);
            AmberHUD::EnableUseAbsorbFx(true);
            break;
        case ECurrencyType::Gem:
            GemHUD::SetSpreadQuestPos(point);
            GemHUD::EnableUseAbsorbFx(true);
            break;
        default: break;
    }
}

std::string RewardTypeExtension::GetParamAsString(ERewardType type, int param) {
    switch (type) {
        case ERewardType::Currency: return EnumName(static_cast<ECurrencyType>(param));
        case ERewardType::Stone: return std::to_string(param);
        case ERewardType::Key: return {static_cast<char>('B' - param)};
        default: return "";
    }
}

}  // namespace Tarnwick
