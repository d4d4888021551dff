#pragma once

#include <cstdint>

#include "engine/ui/drawing/ui_mesh.h"
#include "engine/ui/ui_element.h"

namespace Engine {

/// Something that a canvas draws. By itself it has no shape, and only stops the pointer.
///
/// A subclass gives its shape in `BuildMesh`, which is called only when it is about to be drawn after a change.
class Graphic : public UIElement {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { Change(_color, color); }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }
    bool TakesHits() const override { return _hits; }
    void SetTakesHits(bool takesHits) { _hits = takesHits; }

    /// The size that would just hold the content; valid right after a change.
    virtual float PreferredWidth() const { return LocalRect().width; }
    virtual float PreferredHeight() const { return LocalRect().height; }

    void MarkMeshStale() {
        _isMeshStale = true;
        ++_meshVersion;
    }
    bool IsMeshStale() const { return _isMeshStale; }
    /// Changes whenever the mesh may have, so that what was read from it can be checked cheaply.
    std::uint32_t MeshVersion() const { return _meshVersion; }
    /// Rebuilds the mesh first if it is stale.
    const UIMesh& GetMesh();
    /// Lets go of the mesh's memory; it is built again when next drawn.
    void ReleaseMesh() {
        _mesh = {};
        _isMeshStale = true;
    }

    Graphic* AsGraphic() final { return this; }
    void OnFieldsChanged() override { OnContentChanged(); }

protected:
    /// Fills an empty mesh, colour included; fading, masks and scaling are the canvas's business.
    virtual void BuildMesh(UIMesh&) {}
    void OnRectChanged() override { OnContentChanged(); }
    /// For a change that may also alter the preferred size.
    void OnContentChanged();

    /// Sets a field that the mesh depends on; false if it already had the value.
    template <class T>
    bool Change(T& field, const T& value) {
        if (field == value) return false;
        field = value;
        MarkMeshStale();
        return true;
    }

private:
    Color _color;
    bool _hits = true;
    bool _isMeshStale = true;
    std::uint32_t _meshVersion = 0;
    UIMesh _mesh;

    ENGINE_COMPONENT(Graphic, UIElement, _color, _hits)
};

}  // namespace Engine
