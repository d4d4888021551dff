#pragma once

#include <string>
#include <string_view>

#include "data/kinds/currency_type.h"
#include "data/kinds/store_kinds.h"
#include "data/statics/data.h"
#include "engine/scene/asset.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Tarnwick {

/// A setting of the subscriptions. The cost ids name `IAPProduct` rows.
class GemSubscriptionData final : public Quillane::Data {
public:
    static constexpr std::string_view old_normal_cost_id = "old_normal_cost_id";
    static constexpr std::string_view normal_cost_id = "normal_cost_id";
    static constexpr std::string_view normal_immediate_reward_group = "normal_immediate_reward_group";
    static constexpr std::string_view normal_daily_reward_group = "normal_daily_reward_group";
    static constexpr std::string_view old_super_cost_id = "old_super_cost_id";
    static constexpr std::string_view super_cost_id = "super_cost_id";
    static constexpr std::string_view super_immediate_reward_group = "super_immediate_reward_group";
    static constexpr std::string_view super_daily_reward_group = "super_daily_reward_group";

    std::string value;

    TABLE_COLUMNS(GemSubscriptionData, value)
};

namespace GemSubscriptionExtension {

/// The value of a `GemSubscriptionData` row; empty when there is none.
std::string GetValue(std::string_view key);

}  // namespace GemSubscriptionExtension

/// One thing that a subscription grants, at once or daily.
class SubscriptionRewardData final : public Quillane::Data {
public:
    int amount = 0;
    int group = 0;
    int reward_type = 0;
    int value = 0;  ///< Which currency, buff or egg.

    /// Null, with an error, for an unknown group.
    static const Quillane::Rows<SubscriptionRewardData>* GetDatas(int group);

    ESubscriptionRewardType RewardType() const { return _rewardType; }
    int Value() const { return value; }
    int Amount() const { return amount; }

    void ParseJson() override;

    TABLE_COLUMNS(SubscriptionRewardData, amount, group, reward_type, value)

private:
    ESubscriptionRewardType _rewardType = ESubscriptionRewardType::Unknown;
};

/// A currency as the subscription screens show it.
class SubscriptionCurrencyData final : public Quillane::Data {
public:
    int currency_type = 0;
    std::string thumbnail_path;

    /// Null, with an error, for an unknown id.
    static const SubscriptionCurrencyData* GetData(int id);

    ECurrencyType CurrencyType() const { return _currencyType; }
    const Engine::Asset<Engine::Sprite>& Thumbnail() const { return _thumbnail; }

    void ParseJson() override;

    TABLE_COLUMNS(SubscriptionCurrencyData, currency_type, thumbnail_path)

private:
    ECurrencyType _currencyType = ECurrencyType::Unknown;
    Engine::Asset<Engine::Sprite> _thumbnail;
};

/// A product of the store. Its id is the `cost_value` of the price that sells it.
class IAPProduct final : public Quillane::Data {
public:
    std::string category;
    std::string product_name;

    /// The last row with this name.
    static const IAPProduct* GetIAPProductByName(EProductName name);

    EProductCategory ProductCategoryEnum() const { return _productCategoryEnum; }
    EProductName ProductNameEnum() const { return _productNameEnum; }

    void ParseJson() override;

    TABLE_COLUMNS(IAPProduct, category, product_name)

private:
    EProductCategory _productCategoryEnum = EProductCategory::Unknown;
    EProductName _productNameEnum = EProductName::Unknown;
};

}  // namespace Tarnwick
