#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"

namespace Engine {

/// What all the triangles of one batch of meshes have in common.
struct Surface {
    const Material* material = nullptr;
    const Texture* modelTexture = nullptr;
    bool outlined = false;
    bool seenThrough = false;  ///< Where something solid hides it, its silhouette is drawn over that.
    bool drawnOver = false;    ///< It is drawn whole over all else that is solid; see `SeenThrough::IsWhole`.
    bool flat = false;         ///< The mesh `IsFlat`.
    bool underfoot = false;    ///< It never hides what is seen through, which is drawn over it.
    float opacity = 1.0f;      ///< Below 1 it is drawn after all that is solid, over it, as far as this.

    bool operator==(const Surface&) const = default;
};

/// Draws a whole model as it was modelled.
class MeshRenderer : public Renderer {
public:
    /// Null when there is none.
    const Asset<Model>& GetModel() const { return _model.Get(); }
    void SetModel(Asset<Model> model);
    bool IsOutlined() const { return _outline; }
    void SetOutlined(bool isOutlined);
    /// Whether its silhouette shows where something solid hides it. Only a renderer that moves can be.
    bool IsSeenThrough() const { return _seenThrough; }
    /// With `isWhole`, it is drawn whole over whatever solid stands in front of it instead of as a silhouette there.
    void SetSeenThrough(bool isSeenThrough, bool isWhole = false) {
        _seenThrough = isSeenThrough;
        _isWhole = isSeenThrough && isWhole;
    }
    /// Whether it lies about the dinosaur's feet, as a drop does, and so never hides what is seen through: that is
    /// drawn over it in its own colours wherever the two meet.
    bool IsUnderfoot() const { return _underfoot; }
    /// How much of it is drawn over what lies behind it, from 1 (all: it hides it) down. Only a solid surface of a
    /// renderer that moves, and is neither seen through nor underfoot, can be faded.
    float Opacity() const { return _opacity; }
    void SetOpacity(float opacity) { _opacity = opacity; }
    /// Whether it is scenery, which is merged with its neighbours. It may be switched on and off; once it moves,
    /// it is drawn like anything else that does.
    bool IsStatic() const { return _static; }

    Surface SurfaceOf(const Mesh& mesh) const;
    /// Whether there is anything for `WorldBox` to hold.
    bool HasBounds() const { return !ModelBounds().Empty(); }
    /// A box in the world that holds whatever it draws.
    virtual OrientedBox WorldBox() const;
    /// The box in the world of its model as it stands at rest: closer than `WorldBox` for a skinned model, though a
    /// pose may reach beyond it.
    OrientedBox RestBox() const;
    /// Each bone's present matrix in the model's space; none when the model is not posed.
    virtual std::span<const Matrix4> PoseBones() { return {}; }

    void OnFieldsChanged() override;
    /// What carries it decides whether it is seen through: an egg on the dinosaur's back is, one in a nest is not.
    void OnParentChanged() override;

protected:
    /// One made below a body that is kept in sight is counted among that body's renderers from then on.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Bounds ModelBounds() const;

    bool _outline = false;
    bool _seenThrough = false;
    bool _isWhole = false;

private:
    LazyModel _model;
    OrderedMap<std::string, Asset<Material>> _materials;  ///< Exceptions, by the name of the model's own material.
    bool _static = false;
    bool _underfoot = false;
    float _opacity = 1.0f;
    /// The least and the greatest corner of the model. Where they are given, it is not read until it comes into sight.
    std::vector<Vector3> _bounds;

    ENGINE_COMPONENT(MeshRenderer, Renderer, _model, _materials, _outline, _static, _underfoot, _bounds)
};

}  // namespace Engine
