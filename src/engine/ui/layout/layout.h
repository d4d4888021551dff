#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// A component that sizes its own rectangle or places its children. It runs before drawing, and only after a change.
///
/// Axis 0 is horizontal and 1 vertical. Widths are settled before heights, since wrapped text depends on its width.
class Layout : public Component {
public:
    static constexpr bool NEEDS_RECT = true;

    /// Lays out the object and everything active below it now, whether or not it is active itself.
    static void Rebuild(const RectTransform& root);
    /// Asks for the layouts on this one object to run again.
    static void MarkStale(const SceneObject& object);
    /// Runs all that were asked for, and those that they disturb in turn.
    static void RebuildStale();

    void OnFieldsChanged() override { Enqueue(); }

protected:
    /// Sizes the own rectangle; the children have already been sized.
    virtual void Fit([[maybe_unused]] int axis) {}
    /// Places the children; the own rectangle has its final size.
    virtual void Arrange([[maybe_unused]] int axis) {}

    void OnEnable() override { Enqueue(); }
    void OnRectChanged() override { Enqueue(); }
    void OnChildrenChanged() override { Enqueue(); }

private:
    void Enqueue();
    static void Run(const std::vector<SceneObject*>& parentsFirst);

    bool _isQueued = false;

    ENGINE_COMPONENT(Layout, Component)
};

}  // namespace Engine
