#pragma once

#include <memory>

namespace Quillane {

/// What `AppOpenAdManager` needs of an ad network.
class IAppOpenAdapter {
public:
    virtual ~IAppOpenAdapter() = default;

    virtual bool IsAdAvailable() const = 0;
    virtual bool IsShowingAd() const = 0;
    virtual void LoadAd() = 0;
    virtual void ShowAdIfAvailable() = 0;
};

namespace AppOpenAdapter {

/// Never has an ad, and only logs what it is asked for.
class EditorAdapter final : public IAppOpenAdapter {
public:
    bool IsAdAvailable() const override { return false; }
    bool IsShowingAd() const override { return false; }
    void LoadAd() override;
    void ShowAdIfAvailable() override;
};

}  // namespace AppOpenAdapter

/// The front for ads that show as the app opens. No network serves them yet.
class AppOpenAdManager {
public:
    static AppOpenAdManager& Instance();

    bool IsAdAvailable() const { return _adapter->IsAdAvailable(); }
    bool IsShowingAd() const { return _adapter->IsShowingAd(); }
    void LoadAd() { _adapter->LoadAd(); }
    void ShowAdIfAvailable() { _adapter->ShowAdIfAvailable(); }

private:
    std::unique_ptr<IAppOpenAdapter> _adapter = std::make_unique<AppOpenAdapter::EditorAdapter>();
};

}  // namespace Quillane
