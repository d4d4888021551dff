#include "foundation/tween/update_service.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/engine.h"
#include "foundation/pools/untyped_pool.h"

namespace Quillane {
namespace {

struct Entry {
    UpdateService::Job job;
    UpdateService::DoneCallback done;
};

struct State {
    Engine::Ref<UpdateService> instance;
    std::map<int, std::shared_ptr<Entry>> jobs;  ///< Keys only rise, so this is also the order of adding.
    std::vector<int> keys;                       ///< Of the running pass; kept for its storage.
    int lastKey = 0;
};

void StepJob(State& state, int key) {
    const auto found = state.jobs.find(key);
    if (found == state.jobs.end()) {
        return;
    }
    const std::shared_ptr<Entry> entry = found->second;  // The step may remove its own entry.
    try {
        if (!entry->job() && state.jobs.erase(key) > 0 && entry->done) {
            entry->done(key);
        }
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
        state.jobs.erase(key);
    }
}

}  // namespace

ENGINE_REGISTER(UpdateService)

int UpdateService::AddJob(Job job, DoneCallback done) {
    if (!job) {
        throw std::invalid_argument("UpdateService : job is null");
    }
    State& state = Engine::Global<State>();
    if (!state.instance) {
        Engine::CreateObject("UpdateService")->AddComponent<UpdateService>();
    }
    const int key = ++state.lastKey;
    if (job()) {
        state.jobs.emplace(key, std::make_shared<Entry>(Entry{std::move(job), std::move(done)}));
    } else if (done) {
        done(key);
    }
    return key;
}

bool UpdateService::ContainsJob(int key) {
    return Engine::Global<State>().jobs.contains(key);
}

bool UpdateService::RemoveJob(int key) {
    return Engine::Global<State>().jobs.erase(key) > 0;
}

void UpdateService::Awake() {
    State& state = Engine::Global<State>();
    if (state.instance) {
        Engine::DestroyComponent(this);
        return;
    }
    state.instance = this;
    Engine::Scene::KeepAcrossLoads(GetObject());
}

void UpdateService::Update() {
    State& state = Engine::Global<State>();
    if (state.instance != this) {
        return;
    }
    state.keys.clear();
    state.keys.reserve(static_cast<std::size_t>(UntypedPool::GetOptimalCapacity(static_cast<int>(state.jobs.size()))));
    for (const auto& [key, entry] : state.jobs) {
        state.keys.push_back(key);
    }
    for (const int key : state.keys) {
        StepJob(state, key);
    }
}

}  // namespace Quillane
