#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>

namespace Engine {

class GraphicsMemory;

/// Something that holds memory for drawing and can make it again: a texture, a merged cell of scenery, a multisampled
/// buffer. While it holds any, it is listed with the frame in which it was last drawn, so that the least recently drawn
/// can be let go when the budget is exceeded, and everything when the application is minimised.
class GraphicsResource {
public:
    GraphicsResource() = default;
    GraphicsResource(const GraphicsResource&) = delete;
    GraphicsResource& operator=(const GraphicsResource&) = delete;
    virtual ~GraphicsResource();

    /// Lets go of what it holds; it is made again when it is next drawn. Unlists it.
    virtual void Release() const = 0;

    /// Notes that it holds `bytes` and is drawn in this frame. One that has not been drawn for `idleFrames` drawn
    /// frames is let go whatever the budget; zero waits for the budget.
    void Hold(std::size_t bytes, std::int64_t idleFrames = 0) const;
    /// Notes that it holds nothing any more.
    void Unlist() const;

private:
    friend class GraphicsMemory;

    mutable std::shared_ptr<GraphicsMemory> _memory;  ///< Null while it holds nothing.
    mutable std::list<const GraphicsResource*>::iterator _entry;
    mutable std::size_t _bytes = 0;
    mutable std::int64_t _lastDrawn = 0;
    mutable double _lastDrawnAt = 0;  ///< In unscaled seconds.
    mutable std::int64_t _idleFrames = 0;
};

/// The resources that hold memory for drawing, least recently drawn first.
class GraphicsMemory {
public:
    /// Pictures, models, merged scenery and buffers, beside what the program and the driver need anyway.
    static constexpr std::size_t DEFAULT_BUDGET = 48u << 20;

    /// The list of this runtime. A resource keeps the list it joined alive, so either may go first.
    static const std::shared_ptr<GraphicsMemory>& Current();

    std::size_t Budget() const { return _budget; }
    void SetBudget(std::size_t bytes) { _budget = bytes; }
    /// What the listed resources hold.
    std::size_t Held() const { return _held; }
    std::size_t Count() const { return _resources.size(); }
    /// Counts the drawn frames.
    std::int64_t Frame() const { return _frame; }

    /// After a frame has been drawn: lets go of the idle, and of the least recently drawn until the rest fits the
    /// budget. What this frame drew is always kept. Going over the budget during a frame lets go at once of what
    /// was not drawn in the last half second.
    void EndFrame();
    /// Lets go of everything listed.
    void ReleaseAll();

private:
    friend class GraphicsResource;

    /// Lets go of the least recently drawn until the rest fits, keeping what this frame drew, and what was drawn at
    /// or after the time `drawnBefore` if there is one.
    void ReleaseOverBudget(std::optional<double> drawnBefore = std::nullopt);
    void Let(const GraphicsResource& resource);

    std::list<const GraphicsResource*> _resources;  ///< The least recently drawn first.
    std::size_t _held = 0;
    std::size_t _releasedSinceTrim = 0;
    std::size_t _budget = DEFAULT_BUDGET;
    std::int64_t _frame = 1;
};

}  // namespace Engine
