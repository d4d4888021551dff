#include "engine/render/graphics_memory.h"

#include <malloc.h>

#include <algorithm>

#include "engine/core/global.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

constexpr std::size_t TRIM_AFTER = 8u << 20;
constexpr double RECENT_SECONDS = 0.5;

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
    _lastDrawnAt = Time::Unscaled();
    _idleFrames = idleFrames;
    // What has not been drawn for a while goes at once rather than at the end of the frame, so that a frame that
    // brings much that is new adds no peak. What was drawn just now is likely to be drawn again in this frame.
    if (_memory->_held > _memory->_budget) _memory->ReleaseOverBudget(_lastDrawnAt - RECENT_SECONDS);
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
    const auto nextIdle = [this]() -> const GraphicsResource* {
        for (const GraphicsResource* resource : _resources) {
            if (resource->_lastDrawn == _frame) return nullptr;  // From here on all were drawn in this frame.
            if (resource->_idleFrames > 0 && _frame - resource->_lastDrawn >= resource->_idleFrames) return resource;
        }
        return nullptr;
    };
    while (const GraphicsResource* resource = nextIdle()) Let(*resource);
    ReleaseOverBudget();
    if (_releasedSinceTrim >= TRIM_AFTER) {
        // The allocator keeps freed pages in the middle of the heap, where the phone still counts them.
        malloc_trim(0);
        _releasedSinceTrim = 0;
    }
    ++_frame;
}

void GraphicsMemory::ReleaseOverBudget(std::optional<double> drawnBefore) {
    while (_held > _budget && !_resources.empty()) {
        const GraphicsResource& oldest = *_resources.front();
        if (oldest._lastDrawn == _frame || (drawnBefore && oldest._lastDrawnAt >= *drawnBefore)) return;
        Let(oldest);
    }
}

void GraphicsMemory::Let(const GraphicsResource& resource) {
    const std::size_t before = _held;
    resource.Release();
    resource.Unlist();  // In case it kept something.
    _releasedSinceTrim += before - std::min(before, _held);
}

void GraphicsMemory::ReleaseAll() {
    while (!_resources.empty()) Let(*_resources.front());
}

}  // namespace Engine
