/*
 * Shows one subject at a time and photographs it from each viewpoint at each moment. Shoot drives
 * the rest: SetUp creates the subject, Dress turns it and replaces its material, and the screen
 * gets its size before Viewpoints reads the aspect ratio from it. Take then renders each shot, and
 * Strike clears the scene for the next subject. Time moves in one of two ways: a held clip is set
 * to any moment directly, while everything else has to be run forward step by step.
 */
#include "preview/stage.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/render_world.h"
#include "engine/render/skinned_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "preview/framing.h"

namespace Preview {

using namespace Engine;

namespace {

constexpr float PLAYING_DISTANCE = 55.0f;
constexpr float FILL = 0.9f;  ///< How much of the picture a framed subject takes.
constexpr Vector2Int PHONE_SIZE{540, 960};
constexpr Vector2Int PORTRAIT_SIZE{720, 720};
constexpr Vector2Int SHEET_CELL_SIZE{280, 280};
constexpr float EMPTY_REACH = 4.0f;  ///< How far around the origin is shown of a subject without meshes.

/// Holds a model at one moment of one clip.
class HeldClip : public Component, public IPoseSource {
public:
    void WritePose(const Model&, Pose& pose) override { clip->Sample(time, pose); }

    const ModelClip* clip = nullptr;
    float time = 0.0f;
};

// Replaces the pose source beside the renderer with one that stays at a chosen time, so that no
// animation overrides it. The clip belongs to the renderer's model, which must outlive the
// returned component's use of it.
HeldClip& HoldClip(SceneObject& subject, const std::string& name) {
    auto* renderer = subject.GetComponentInChildren<SkinnedRenderer>();
    const ModelClip* clip = renderer && renderer->GetModel() ? renderer->GetModel()->FindClip(name) : nullptr;
    if (!clip) throw std::runtime_error(fmt::format("{} has no clip '{}'", subject.Name(), name));
    DestroyComponent(dynamic_cast<Component*>(renderer->GetComponent<IPoseSource>()));
    HeldClip& held = *renderer->GetObject().AddComponent<HeldClip>();
    held.clip = clip;
    return held;
}

SceneObject* ShowTemplate(const SceneObject& original) {
    SceneObject* canvas = nullptr;
    // A template laid out by a RectTransform gets a canvas as its parent unless it brings one; the
    // canvas is then the subject.
    if (original.GetComponent<RectTransform>() && !original.GetComponent<Canvas>()) {
        canvas = CreateRectObject(original.Name());
        canvas->AddComponent<Canvas>();
    }
    SceneObject* copy = Instantiate(original, canvas ? &canvas->GetTransform() : nullptr);
    copy->SetActive(true);
    if (auto* effect = copy->GetComponent<ParticleSystem>()) effect->Play();
    return canvas ? canvas : copy;
}

}  // namespace

std::vector<Shot> Stage::Shoot(const std::string& name, const std::string& path) {
    SceneObject& subject = SetUp(path);
    Dress(subject);
    Screen::SetSize(SizeFor(subject));
    HeldClip* held = _options.clip.empty() ? nullptr : &HoldClip(subject, _options.clip);
    _secondsRun = 0.0;
    _runtime.Step();

    const int frames = _options.frames;
    const auto timeOf = [&](int frame) {
        if (frames == 1) return _options.time;
        // A clip is sampled from its start and stops short of its end, which in a loop would
        // repeat the first picture: 4 frames of a 2 second clip fall at 0, 0.5, 1 and 1.5. Without
        // a clip, the last frame falls on --time itself: 0.5, 1, 1.5 and 2.
        return (held ? held->clip->length * frame : _options.time * (frame + 1)) / static_cast<float>(frames);
    };
    std::vector<Vector3> points;
    // Points from all frames of the clip go into one framing, so the camera stays put and no pose
    // leaves the picture. Without a clip, only the state after the first step is measured.
    for (int frame = 0; frame < (held ? frames : 1); ++frame) {
        if (held) held->time = timeOf(frame);
        CollectPoints(subject, points);
    }
    const std::vector<Viewpoint> viewpoints = Viewpoints(points);

    std::vector<Shot> shots;
    for (int frame = 0; frame < frames; ++frame) {
        if (held) {
            held->time = timeOf(frame);
            _runtime.Step();  // Sockets follow.
        } else {
            RunUntil(timeOf(frame));
        }
        const std::string moment = frames > 1 ? fmt::format(" {:.2f}s", timeOf(frame)) : "";
        for (const Viewpoint& viewpoint : viewpoints) shots.push_back(Take(name + moment + viewpoint.note, viewpoint));
    }
    Strike();
    return shots;
}

// Tries the path as a scene, a template, a model and a sprite, in that order.
SceneObject& Stage::SetUp(const std::string& path) {
    constexpr std::string_view SCENE[] = {".scene.yaml"};
    if (Resources::Locate(path, SCENE)) {
        Scene::Load(path);
        _runtime.Step();
        // An empty object stands in for the scene. It has no meshes, so the framing falls back to
        // EMPTY_REACH, and --turn and --material do not reach the scene's own objects.
        return *CreateObject(path);
    }
    if (const SceneObject* original = Resources::LoadTemplate(path)) return *ShowTemplate(*original);

    SceneObject& subject = *CreateObject(path);
    if (Asset<Model> model =
            path.ends_with(".glb") ? Model::Load({path, ".glb", path}) : Resources::Load<Model>(path)) {
        MeshRenderer* renderer = subject.AddComponent<SkinnedRenderer>();
        renderer->SetModel(std::move(model));
        renderer->SetOutlined(_options.isOutlined);
    } else if (Asset<Sprite> sprite = Resources::Load<Sprite>(path)) {
        const Vector2 size = sprite->Size();
        auto* renderer = subject.AddComponent<SpriteRenderer>();
        renderer->SetSprite(std::move(sprite));
        // Scales the longer side to 8 units, twice EMPTY_REACH: a sprite of 200 by 100 becomes 8
        // by 4. The rotation below makes it face the first view.
        renderer->SetSize(size * (2.0f * EMPTY_REACH / std::max(size.x, size.y)));
        subject.GetTransform().SetEulerAngles({_options.pitch, _options.yaw, 0.0f});
    } else {
        throw std::runtime_error("there is nothing to show at " + path);
    }
    return subject;
}

void Stage::Dress(SceneObject& subject) const {
    constexpr float FACE_SHOWING_TURN = 180.0f;
    const auto* skinned = subject.GetComponentInChildren<SkinnedRenderer>();
    // A model with clips counts as posed and is turned to show its face, unless --at is used. An
    // explicit --turn wins in either case.
    const bool isCreature =
        _options.places.empty() && skinned && skinned->GetModel() && !skinned->GetModel()->clips.empty();
    if (_options.turn || isCreature)
        subject.GetTransform().SetEulerAngles({0.0f, _options.turn.value_or(FACE_SHOWING_TURN), 0.0f});

    if (_options.material.empty()) return;
    const Asset<Material> material = Resources::Load<Material>(_options.material);
    if (!material) throw std::runtime_error("there is no material at " + _options.material);
    for (MeshRenderer* renderer : subject.GetComponentsInChildren<MeshRenderer>())
        renderer->SetSharedMaterial(material);
}

Vector2Int Stage::SizeFor(const SceneObject& subject) const {
    if (_options.size) return *_options.size;
    if (_options.usesOwnCamera || !_options.places.empty() || subject.GetComponent<Canvas>()) return PHONE_SIZE;
    return _isSheet ? SHEET_CELL_SIZE : PORTRAIT_SIZE;
}

std::vector<Stage::Viewpoint> Stage::Viewpoints(const std::vector<Vector3>& points) const {
    const Vector2 screen(Screen::Size());
    // FILL narrows the assumed view, which moves the camera back and leaves a margin; a larger
    // zoom widens it and brings the camera closer. With 32 degrees and no zoom the slope is about
    // 0.258, so an empty subject in a square picture is seen from 4 / 0.258 = 15.5 units. Places
    // use their distance instead, and ignore both.
    const float upwards = std::tan(glm::radians(_options.fieldOfView / 2.0f)) * FILL * _options.zoom;
    const Vector2 slope(upwards * screen.x / screen.y, upwards);

    std::vector<Viewpoint> viewpoints;
    for (int view = 0; view < _options.views; ++view) {
        // Four views from a yaw of 45 look along 45, 135, 225 and 315 degrees.
        const float yaw = _options.yaw + 360.0f * static_cast<float>(view) / static_cast<float>(_options.views);
        const Quaternion rotation = Math::Euler(_options.pitch, yaw, 0.0f);
        const Vector3 back = rotation * -Math::FORWARD;
        for (const Vector3& place : _options.places) {
            viewpoints.push_back({fmt::format(" at {},{}", place.x, place.z),
                                  place + back * _options.distance.value_or(PLAYING_DISTANCE), rotation});
        }
        if (!_options.places.empty()) continue;
        const Vector3 position =
            points.empty() ? back * (EMPTY_REACH / std::min(slope.x, slope.y)) : FramePoints(points, rotation, slope);
        viewpoints.push_back({"", position, rotation});
    }
    return viewpoints;
}

Shot Stage::Take(const std::string& caption, const Viewpoint& viewpoint) const {
    // Other cameras are switched off until none is the main one, including the camera left by the
    // previous shot. With the subject's own camera, the viewpoint contributes only its caption.
    if (!_options.usesOwnCamera) {
        while (Camera* other = Camera::Main()) other->SetEnabled(false);
        Camera& camera = *CreateObject("PreviewCamera")->AddComponent<Camera>();
        camera.SetBackground(_options.background);
        camera.SetFieldOfView(_options.fieldOfView);
        const float distance =
            _options.places.empty() ? glm::length(viewpoint.position) : _options.distance.value_or(PLAYING_DISTANCE);
        // The planes scale with the distance, so near and far subjects both fit: 55 units give 1.1
        // to 490. For a framed subject, the distance is measured to the origin.
        camera.SetClipPlanes(distance / 50.0f, distance * 8.0f + 50.0f);
        camera.GetTransform().SetPosition(viewpoint.position);
        camera.GetTransform().SetRotation(viewpoint.rotation);
    }
    RenderWorld& world = Global<RenderWorld>();
    // Taken before the statistics are read, so that they describe this picture.
    Bitmap picture = world.Screenshot();
    return {caption, std::move(picture), world.Stats()};
}

void Stage::RunUntil(float seconds) {
    // The seconds carry over from one frame to the next, so each call runs only the difference.
    // Time cannot go back; Shoot asks for its moments in rising order and resets the count for
    // each subject.
    for (; _secondsRun < seconds; _secondsRun += Runtime::HEADLESS_FRAME) _runtime.Step();
}

void Stage::Strike() {
    for (SceneObject* root : Scene::Roots()) Destroy(root);
    _runtime.Step();
}

}  // namespace Preview
