#include "foundation/ui/loading/simple_loading.h"

#include "engine/engine.h"
#include "foundation/resources/object_util.h"
#include "foundation/ui/loading/simple_loading_view.h"

namespace Quillane::SimpleLoading {
namespace {

struct State {
    Engine::Asset<const SimpleLoadingSettings> settings;
    Engine::Ref<SimpleLoadingView> view;
};

void InitSettings(State& state) {
    state.settings = Engine::Resources::Load<SimpleLoadingSettings>(SettingsPath);
    if (!state.settings) {
        Engine::Log::Error("[SimpleLoading.InitSettings] 셋팅 파일을 로드하지 못했습니다.");
        state.settings = std::make_shared<SimpleLoadingSettings>();
    }
}

void InitView(State& state) {
    const Engine::SceneObject* prefab = Engine::Resources::LoadTemplate("SimpleLoadingView");
    if (prefab == nullptr) {
        Engine::Log::Error("[SimpleLoading.InitView] 뷰 프리팹을 로드하지 못했습니다.");
        return;
    }
    state.view = ObjectUtil::Instantiate<SimpleLoadingView>(prefab, nullptr);
    if (!state.view) {
        Engine::Log::Error("[SimpleLoading.InitView] 뷰 생성에 실패했습니다.");
        return;
    }
    Engine::Scene::KeepAcrossLoads(state.view->GetObject());
    state.view->Init(*state.settings);
}

SimpleLoadingView* View() {
    Init();
    return Engine::Global<State>().view;
}

}  // namespace

void Init() {
    State& state = Engine::Global<State>();
    if (!state.settings) {
        InitSettings(state);
    }
    if (!state.view) {
        InitView(state);
    }
}

void ShowPartsOfScreen() {
    if (SimpleLoadingView* view = View()) {
        view->ShowPartsOfScreen();
    }
}

void HidePartsOfScreen() {
    if (SimpleLoadingView* view = View()) {
        view->HidePartsOfScreen();
    }
}

void ShowFullOfScreen(std::function<void()> done) {
    if (SimpleLoadingView* view = View()) {
        view->ShowFullOfScreen(std::move(done));
    } else if (done) {
        done();
    }
}

void HideFullOfScreen(std::function<void()> done) {
    if (SimpleLoadingView* view = View()) {
        view->HideFullOfScreen(std::move(done));
    } else if (done) {
        done();
    }
}

bool IsVisibleFullOfScreen() {
    const SimpleLoadingView* view = Engine::Global<State>().view;
    return view != nullptr && view->IsVisibleFullOfScreen();
}

bool IsVisiblePartsOfScreen() {
    const SimpleLoadingView* view = Engine::Global<State>().view;
    return view != nullptr && view->IsVisiblePartsOfScreen();
}

}  // namespace Quillane::SimpleLoading
