#pragma once

#include "engine/core/ref.h"
#include "world/tutorial/onboarding_type.h"

namespace Engine {
class Json;
}

namespace Tarnwick {

class OnboardingArrow;
class OnboardingBlind;
class OnboardingGuideHands;
class OnboardingMessage;
class OnboardingRayBlocker;

/// Whether one stage of the ally screen's tutorial has been played.
class IAllyOnboardingData {
public:
    virtual ~IAllyOnboardingData() = default;

    /// An `EOnboardingType` value.
    virtual int ID() const = 0;
    virtual bool IsComplete() const = 0;
};

/// One stage as it is saved.
class AllyOnboardingData final : public IAllyOnboardingData {
public:
    AllyOnboardingData(int id, bool isComplete) : _id(id), _isComplete(isComplete) {}
    explicit AllyOnboardingData(const Engine::Json& node) { Load(node); }

    int ID() const override { return _id; }
    bool IsComplete() const override { return _isComplete; }
    void Complete() { _isComplete = true; }

    void Load(const Engine::Json& node);
    Engine::Json Save() const;

private:
    int _id = -1;
    bool _isComplete = false;
};

/// Remembers which stages of the ally screen's tutorial are done, whatever step the main tutorial is at, and owns a
/// second overlay for it. Every operation sets the class up first if that is needed.
class AllyOnboardingManager {
public:
    static constexpr const char* FILE_NAME = "AllyOnboarding";
    static constexpr bool UseEncode = true;

    AllyOnboardingManager() = delete;

    static void Init();
    static void Save();

    /// Saves at once.
    static void Complete(int id);
    static void Complete(EOnboardingType type) { Complete(static_cast<int>(type)); }
    static bool IsComplete(int id);
    static bool IsComplete(EOnboardingType type) { return IsComplete(static_cast<int>(type)); }
    /// Null for an id without a record.
    static const IAllyOnboardingData* GetData(int id);

    // Empty without an overlay.
    static Engine::Ref<OnboardingBlind> Blind();
    static Engine::Ref<OnboardingGuideHands> GuideHands();
    static Engine::Ref<OnboardingRayBlocker> RayBlocker();
    static Engine::Ref<OnboardingMessage> Message();
    static Engine::Ref<OnboardingArrow> Arrow();
};

}  // namespace Tarnwick
