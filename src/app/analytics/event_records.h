#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/enum.h"
#include "services/provider.h"

namespace Quillane {

using Services::OptionalText;

enum class EErrorFromType { Unknown = 0, MaxSdk = 1, Admob = 2 };
ENGINE_ENUM(EErrorFromType, Unknown, MaxSdk, Admob)

enum class EThirdParty { Unknown = 0, GameAnalytics = 1, Firebase = 2 };
ENGINE_ENUM(EThirdParty, Unknown, GameAnalytics, Firebase)

enum class EFunnelCategory { Tutorial = 0, Normal = 1 };
ENGINE_ENUM(EFunnelCategory, Tutorial, Normal)

enum class EFunnelAction { Start = 0, End = 1, Open = 2 };
ENGINE_ENUM(EFunnelAction, Start, End, Open)

/// What can happen to an ad. Several services are sent the names.
enum class EAdOperation {
    Load,
    FailedToLoad,
    Loaded,
    Prompt,
    Start,
    FailedToStart,
    Show,
    FailedToShow,
    Complete,
    FailedToComplete,
    Click,
    RevenuePaid
};
ENGINE_ENUM(EAdOperation, Load, FailedToLoad, Loaded, Prompt, Start, FailedToStart, Show, FailedToShow, Complete,
            FailedToComplete, Click, RevenuePaid)

/// What can happen to a stage.
enum class EStageOperation { StartStage, CompleteStage, FailStage };
ENGINE_ENUM(EStageOperation, StartStage, CompleteStage, FailStage)

/// Whether currency was earned or spent.
enum class EResourceOperation { Source, Sink };
ENGINE_ENUM(EResourceOperation, Source, Sink)

/// Why an ad failed.
struct ErrorInfo {
    EErrorFromType ErrorFromType = EErrorFromType::Unknown;
    int ErrorCode = 0;
    OptionalText ErrorStr = {};
};

/// What one impression earned.
struct RevenuePaidInfo {
    std::string NetworkName;
    std::string AdUnitId;
    std::string Placement;
    std::string NetworkPlacement;
    double Revenue = 0.0;  ///< US dollars.
};

/// One operation on an ad of some family.
struct AdEvent {
    bool IsFailure() const;

    /// `Subject` as a log line or an event id shows it.
    std::string SubjectText() const { return Subject.value_or(""); }

    EAdOperation Operation = EAdOperation::Load;
    OptionalText Subject;          ///< The ad-unit id for `Click` and `RevenuePaid`, otherwise the placement.
    ErrorInfo Error = {};          ///< Set for the four failures.
    RevenuePaidInfo Revenue = {};  ///< Set for `RevenuePaid`.
};

/// Names a stage, in any of the six ways that games number theirs: `3`, `{1, 3}`, `{"Zone", 3}` and so on.
struct StageKey {
    StageKey(int stageId);
    StageKey(int worldId, int stageId, OptionalText stateName = {});
    StageKey(std::string stageType, int stageId);
    StageKey(std::string worldType, int worldId, std::string stageType, int stageId, OptionalText stateName = {});

    /// The type, or else the settings' prefix, then "_" and the id in the number format `idFormat`.
    std::string StageName(std::string_view idFormat = {}) const;

    /// The same for the world; a stage without a world lies in world 0.
    std::string WorldName(std::string_view idFormat = {}) const;

    OptionalText WorldType;
    std::optional<int> WorldId;
    OptionalText StageType;
    int StageId = 0;
    OptionalText StateName;
};

struct StageEventInfo {
    EStageOperation Operation = EStageOperation::StartStage;
    StageKey Stage;
    std::optional<int> Score = {};  ///< Set for `CompleteStage`.
};

/// The name of a design event below up to three categories, the widest first: `{"Shop", "gem", "pack1"}`.
struct DesignEventName {
    explicit DesignEventName(std::string eventName);
    DesignEventName(std::string category, std::string eventName);
    DesignEventName(std::string mainCategory, std::string subCategory, std::string eventName);
    DesignEventName(std::string mainCategory, std::string subCategory1, std::string subCategory2,
                    std::string eventName);

    /// The categories and the name, joined by ":".
    std::string Id() const;

    std::vector<std::string> Categories;
    std::string EventName;
};

struct FunnelStep {
    /// "category:log:action", the name under which services know the step.
    std::string Id() const;

    EFunnelCategory Category = EFunnelCategory::Tutorial;
    EFunnelAction Action = EFunnelAction::Start;
    std::string EventLog;
};

struct ResourceChange {
    EResourceOperation Operation = EResourceOperation::Source;
    std::string Currency;
    int Amount = 0;
    OptionalText Placement;
    std::string ItemId;
};

/// A completed purchase for money.
struct Payment {
    std::string ProductName;  ///< The product's attribution event token.
    std::string Currency;
    int Amount = 0;  ///< Hundredths of the currency.
    std::string ItemType;
    std::string ItemId;
    std::string CartType;
};

/// A store's proof of a subscription.
struct StoreReceipt {
    bool IsPlayStore = false;
    std::string ProductId;
    std::string OrderId;
    std::string PurchaseToken;  ///< A secret: it never goes into a log.
    Engine::DateTime PurchaseDate;
};

struct SubscriptionPayment {
    std::string Currency;
    float Price = 0.0f;
    StoreReceipt Receipt;
    std::string ReceiptStr;  ///< The receipt as the store gave it, which holds the token.
};

}  // namespace Quillane
