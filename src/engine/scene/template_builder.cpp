/*
 * Builds dormant object trees from blueprints in two passes. BuildObject creates the objects
 * recursively, poses them and attaches their components, noting each in `_unfilled`; Fill reads
 * the fields once the whole tree stands, so a field can name an object that comes later in the
 * content. Templates are cached by path in a global, while scenes are built anew on each call. Bad
 * content is reported by throwing, and Build catches it, logs it and discards the half-built tree.
 */
#include "engine/scene/template_builder.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/layers.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_graph.h"

namespace Engine {
namespace {

// Roots by path. A null value is a failed load, or a template whose objects are still being made.
// Map nodes do not move, so a reference to a value stays good while other entries are inserted.
struct TemplateCache {
    std::map<std::string, SceneObject*, std::less<>> roots;
};

// Anchors are fractions of the parent with y pointing up. Where min and max agree the axis is
// pinned to a point; where they differ it stretches.
struct AnchorPreset {
    std::string_view name;
    Vector2 min;
    Vector2 max;
};

constexpr AnchorPreset ANCHOR_PRESETS[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},
    {"topLeft", {0, 1}, {0, 1}},
    {"topRight", {1, 1}, {1, 1}},
    {"bottomLeft", {0, 0}, {0, 0}},
    {"bottomRight", {1, 0}, {1, 0}},
    {"fill", {0, 0}, {1, 1}},
    {"fillTop", {0, 1}, {1, 1}},
    {"fillBottom", {0, 0}, {1, 0}},
    {"fillLeft", {0, 0}, {0, 1}},
    {"fillRight", {1, 0}, {1, 1}},
    {"fillX", {0, 0.5f}, {1, 0.5f}},
    {"fillY", {0.5f, 0}, {0.5f, 1}},
};

/// An axis that the anchors stretch starts out flush with them.
void SetAnchors(RectTransform& rect, Vector2 min, Vector2 max) {
    rect.SetAnchors(min, max);
    // `equal` gives 1 on a pinned axis and 0 on a stretched one: "fillTop" turns a size delta of
    // {100, 40} into {0, 40}.
    rect.SetSizeDelta(rect.SizeDelta() * Vector2(glm::equal(min, max)));
}

void ApplyPreset(RectTransform& rect, const ContentNode& name) {
    const auto* preset = std::ranges::find(ANCHOR_PRESETS, name.AsText(), &AnchorPreset::name);
    // Fail must not return, as `preset` is past the end here and is read below.
    if (preset == std::end(ANCHOR_PRESETS)) name.Fail("unknown anchor '" + name.AsText() + "'");
    SetAnchors(rect, preset->min, preset->max);
    // The midpoint puts the pivot where the anchors are: {0, 1} for "topLeft", {0.5, 1} for
    // "fillTop". At position zero, a corner preset thus lies against that corner, inside the
    // parent.
    rect.SetPivot((preset->min + preset->max) / 2.0f);
    rect.SetAnchoredPosition({0, 0});
}

// A scalar is just a preset name. Otherwise the keys apply in this fixed order, whatever their
// order in the content: the preset comes first because it resets pivot and position, explicit
// values override it, and the inset comes last because it replaces the offsets of stretched axes.
void ApplyRect(RectTransform& rect, const ContentNode& node) {
    if (node.IsScalar()) return ApplyPreset(rect, node);
    node.AllowOnly({"anchor", "anchorMin", "anchorMax", "pivot", "pos", "size", "inset"});
    if (const ContentNode* anchor = node.Find("anchor")) ApplyPreset(rect, *anchor);
    // Whichever of the two is missing keeps its current value. This clears the size of stretched
    // axes, so it has to run before "size" is read.
    if (node.Find("anchorMin") || node.Find("anchorMax")) {
        SetAnchors(rect, ReadContent(node, "anchorMin", rect.AnchorMin()),
                   ReadContent(node, "anchorMax", rect.AnchorMax()));
    }
    rect.SetPivot(ReadContent(node, "pivot", rect.Pivot()));
    rect.SetAnchoredPosition(ReadContent(node, "pos", rect.AnchoredPosition()));
    rect.SetSizeDelta(ReadContent(node, "size", rect.SizeDelta()));

    if (const ContentNode* inset = node.Find("inset")) {
        // Pinned on both axes, the inset has nothing to measure from, so the rectangle is made to
        // fill its parent. If just one axis stretches, the anchors stay and the other axis ignores
        // its margins.
        if (rect.AnchorMin() == rect.AnchorMax()) rect.SetAnchors({0, 0}, {1, 1});
        const auto edges = ReadContent<Vector4>(*inset);  // Left, top, right, bottom.
        const glm::bvec2 isStretched = glm::notEqual(rect.AnchorMin(), rect.AnchorMax());
        // With y up, the bottom margin belongs to the minimum corner, and the maximum corner moves
        // inward by negative amounts: [10, 20, 30, 40] gives {10, 40} and {-30, -20}.
        rect.SetOffsets(glm::mix(rect.OffsetMin(), Vector2(edges[0], edges[3]), isStretched),
                        glm::mix(rect.OffsetMax(), -Vector2(edges[2], edges[1]), isStretched));
    }
}

// A component name that is not found counts as needing no rectangle; BuildObject reports it later.
bool NeedsRect(const Blueprint& blueprint) {
    return blueprint.Setting("rect") || std::ranges::any_of(blueprint.components, [](const auto& described) {
               const ComponentType* type = ComponentType::Find(described.entry->Key());
               return type && type->needsRect;
           });
}

void ApplyPose(Transform& transform, const Blueprint& blueprint) {
    if (auto* rect = Detail::ComponentAs<RectTransform>(&transform)) {
        if (!blueprint.Setting("rect")) SetAnchors(*rect, {0, 0}, {1, 1});
        // Goes through the whole list because Setting gives a single node: if several have this
        // key, each is applied over the result of those before it.
        for (const ContentNode* setting : blueprint.settings) {
            if (setting->Key() == "rect") ApplyRect(*rect, *setting);
        }
    }
    if (const auto* node = blueprint.Setting("position")) transform.SetLocalPosition(ReadContent<Vector3>(*node));
    if (const auto* node = blueprint.Setting("rotation")) transform.SetLocalRotation(ReadContent<Quaternion>(*node));
    if (const auto* node = blueprint.Setting("scale")) transform.SetLocalScale(ReadContent<Vector3>(*node));
}

}  // namespace

SceneObject* TemplateBuilder::LoadTemplate(std::string_view path) {
    static constexpr std::string_view EXTENSION = ".yaml";
    auto& roots = Global<TemplateCache>().roots;
    // A null hit is returned as well, so a malformed template is logged once and not tried again.
    if (const auto found = roots.find(path); found != roots.end()) return found->second;
    // Leaves before the entry is made, so a missing file is looked for again next time.
    if (!Resources::Locate(path, {&EXTENSION, 1})) return nullptr;
    // The entry exists before the build starts. A field that leads back to this path then finds
    // the root instead of starting another build.
    SceneObject*& root = roots[std::string(path)];
    Build(path, EXTENSION, root);
    return root;
}

SceneObject* TemplateBuilder::BuildScene(std::string_view path) {
    SceneObject* root = nullptr;
    Build(path, ".scene.yaml", root);
    return root;
}

void TemplateBuilder::Build(std::string_view path, std::string_view extension, SceneObject*& root) {
    TemplateBuilder builder;
    try {
        const Blueprint* blueprint = Blueprint::Load(path, extension);
        if (!blueprint) return;
        builder.BuildObject(*blueprint, nullptr);
        root = builder._root;
        // `_unfilled` points into the blueprint, which must stay alive and unchanged until this
        // loop ends.
        for (const auto& [component, described] : builder._unfilled) Fill(*component, *described);
    } catch (const std::exception& error) {
        const bool namesItsPlace = dynamic_cast<const ContentError*>(&error) != nullptr;
        Log::Error(namesItsPlace ? error.what() : fmt::format("{}{}: {}", path, extension, error.what()));
        root = nullptr;
        // Uses the builder's own pointer because `root` is still unset if BuildObject threw.
        // `_root` is set as soon as the first object exists, so a partly built tree is found too.
        if (builder._root) Global<SceneGraph>().Discard(*builder._root);
    }
}

void TemplateBuilder::BuildObject(const Blueprint& blueprint, SceneObject* parent) {
    // The kind of transform is fixed at creation. Below an object with a rectangle every child
    // gets one too, whether or not it asks.
    const bool isRect = NeedsRect(blueprint) || (parent && parent->GetComponent<RectTransform>());
    SceneObject& object = Global<SceneGraph>().CreateDormant(blueprint.name, isRect);
    if (parent) {
        // Nesting comes before the pose, which may depend on the parent. The copied layer and
        // start order are defaults that the settings below replace, and since children are built
        // last they inherit the replaced values.
        SceneGraph::Nest(object, *parent);
        object._layer = parent->_layer;
        object._startOrder = parent->_startOrder;
    } else {
        _root = &object;
    }
    if (const ContentNode* node = blueprint.Setting("active")) object._isActiveSelf = node->AsBool();
    if (const ContentNode* node = blueprint.Setting("layer")) object._layer = Layers::FromContent(*node);
    if (const ContentNode* node = blueprint.Setting("startOrder")) object._startOrder = ReadContent<int>(*node);
    ApplyPose(object.GetTransform(), blueprint);

    for (const Blueprint::ComponentEntry& described : blueprint.components) {
        const ComponentType* type = ComponentType::Find(described.entry->Key());
        auto component = type && type->create ? type->create() : nullptr;
        // The object already has its transform, so content may not add another. A type without a
        // `create` function is refused as well.
        if (!component || component->IsA(Transform::StaticType())) {
            described.entry->Fail("unknown component '" + described.entry->Key() + "'");
        }
        _unfilled.push_back({object.Attach(std::move(component)), &described});
    }
    // Coming after the object's own components, this puts `_unfilled` in depth-first order,
    // parents before children, and Fill runs in that order.
    for (const Blueprint& child : blueprint.children) BuildObject(child, &object);
}

void TemplateBuilder::Fill(Component& component, const Blueprint::ComponentEntry& described) {
    const ComponentType& type = component.GetType();
    const ContentScope scope{&component.GetObject()};
    std::vector<const ComponentType::FieldInfo*> given;
    for (const ContentNode* node : described.fields) {
        // The type's own fields are looked up first, so "enabled" means the component's switch
        // only if the type has no field of that name.
        if (const auto* field = type.FindField(node->Key())) {
            field->operations->read(field->address(component), *node, scope);
            given.push_back(field);
        } else if (node->Key() == "enabled") {
            component._isEnabled = node->AsBool();
        } else {
            node->Fail(fmt::format("{} has no field '{}'", type.name, node->Key()));
        }
    }
    // Fields the content left out go to `bind` with their name. The search compares addresses,
    // which works because FindField returns pointers to the elements of `type.fields`.
    for (const auto& field : type.fields) {
        if (std::ranges::find(given, &field) != given.end()) continue;
        field.operations->bind(field.address(component), field.name, *described.entry, scope);
    }
}

}  // namespace Engine
