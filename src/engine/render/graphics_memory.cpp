#include "engine/render/graphics_memory.h"

#include "engine/core/global.h"

namespace Engine {
namespace {

struct CurrentMemory {
    std::shared_ptr<GraphicsMemory> memory = std::make_shared<GraphicsMemory>();
};

}  // namespace

GraphicsResource::~GraphicsResource() {
    Unlist();
}

void GraphicsResource::Hold(std::size_t bytes, std::int64_t idleFrames) const {
    if (!_memory) {
        _memory = GraphicsMemory::Current();
        _entry = _memory->_resources.insert(_memory->_resources.end(), this);
    } else {
        _memory->_resources.splice(_memory->_resources.end(), _memory->_resources, _entry);
        _memory->_held -= _bytes;
    }
    _memory->_held += bytes;
    _bytes = bytes;
    _lastDrawn = _memory->_frame;
    _idleFrames = idleFrames;
}

void GraphicsResource::Unlist() const {
    if (!_memory) return;
    _memory->_held -= _bytes;
    _memory->_resources.erase(_entry);
    _memory.reset();
    _bytes = 0;
}

const std::shared_ptr<GraphicsMemory>& GraphicsMemory::Current() {
    return Global<CurrentMemory>().memory;
}

void GraphicsMemory::EndFrame() {
    // Releasing one may free others (a page's last user), so the list is walked afresh after each.
    const auto nextToRelease = [this]() -> const GraphicsResource* {
        for (const GraphicsResource* resource : _resources) {
            if (resource->_lastDrawn == _frame) return nullptr;  // From here on all were drawn in this frame.
            const bool isIdle = resource->_idleFrames > 0 && _frame - resource->_lastDrawn >= resource->_idleFrames;
            if (isIdle || _held > _budget) return resource;
        }
        return nullptr;
    };
    while (const GraphicsResource* resource = nextToRelease()) {
        resource->Release();
        resource->Unlist();  // In case it kept something.
    }
    ++_frame;
}

void GraphicsMemory::ReleaseAll() {
    while (!_resources.empty()) {
        const GraphicsResource* resource = _resources.front();
        resource->Release();
        resource->Unlist();
    }
}

}  // namespace Engine
