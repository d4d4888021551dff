#pragma once

#include <map>
#include <vector>

#include "data/kinds/currency_type.h"
#include "foundation/ui/ui_base.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Tarnwick {

class CurrencyView;
class ISubCargo;
namespace Legacy {
class ProgressView;
}

/// The widgets of `ResourcesInfoView`.
class ResourcesInfoView_Base : public Quillane::UIBase {
    ENGINE_COMPONENT(ResourcesInfoView_Base, Quillane::UIBase)
};

/// The cargo panel: a bar for the meat, and a row for each other currency while some of it is carried.
class ResourcesInfoView : public ResourcesInfoView_Base {
public:
    struct CurrencyViewInfo {
        ECurrencyType CurrencyType = ECurrencyType::Unknown;
        Engine::Ref<CurrencyView> View;

        ENGINE_FIELDS(CurrencyViewInfo, CurrencyType, View)
    };

    /// Starts to follow the cargo.
    void Init();
    void Release();
    void OnChangedCargo(const ISubCargo& subCargo);

    /// The meat bar's rectangle.
    Engine::RectTransform* RTF_Slider() const;

private:
    void Awake() override;
    void Refresh_Progress(const ISubCargo& cargo);
    void Refresh_Label(const ISubCargo& cargo);
    void Anim_CargoFullTxt();

    Engine::Ref<Engine::Animator> AMT_Text;
    Engine::Ref<Legacy::ProgressView> _meatProgressView;
    std::vector<CurrencyViewInfo> _infos;
    float _animDelay = 2;
    double _lastAnimTime = 0;
    int _lastMeatAmount = 0;
    std::map<ECurrencyType, Engine::Ref<CurrencyView>> _viewDict;

    ENGINE_COMPONENT(ResourcesInfoView, ResourcesInfoView_Base, AMT_Text, _meatProgressView, _infos, _animDelay)
};

}  // namespace Tarnwick
