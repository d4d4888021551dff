/*
 * Turns the settings file into gravity and a table of layer masks that is made mutual on loading,
 * with defaults to fall back on when the file does not load.
 */
#include "engine/physics/physics_settings.h"

#include "engine/scene/content_reader.h"

namespace Engine {

namespace {

struct SettingsFile {
    static constexpr std::string_view EXTENSIONS[] = {".settings.yaml"};

    static Asset<SettingsFile> Load(const ResourceFile& file) {
        const ContentNode root = file.ReadContent();
        root.AllowOnly({"gravity", "meets"});
        PhysicsSettings settings{.gravity = ReadContent<Vector3>(root["gravity"])};
        LayerMask named;
        for (const ContentNode& entry : root["meets"].Entries()) {
            const int layer = Layers::FromContent(entry.KeyNode());
            const LayerMask others = LayerMask::FromContent(entry);
            settings.meets[layer] = settings.meets[layer] | others;
            named = named | LayerMask::Of(layer) | others;
        }
        for (int layer = 0; layer < std::ssize(settings.meets); ++layer) {
            // A layer that is neither a key nor in a list meets everything. With a single entry
            // for layer 3 that lists 5, layers 3 and 5 meet each other and all unnamed layers, but
            // neither meets itself.
            if (!named.Contains(layer)) settings.meets[layer] = LayerMask::All();
            for (int other = 0; other < std::ssize(settings.meets); ++other) {
                // Writes each pair back from the other side. One pass is enough, because a bit
                // added here already has its counterpart.
                if (settings.meets[layer].Contains(other)) settings.meets[other].bits |= LayerMask::Of(layer).bits;
            }
        }
        return std::make_shared<SettingsFile>(SettingsFile{settings});
    }

    PhysicsSettings settings;
};

}  // namespace

PhysicsSettings PhysicsSettings::Load() {
    if (const auto file = Resources::Load<SettingsFile>("Settings/Physics")) return file->settings;
    PhysicsSettings settings;
    settings.meets.fill(LayerMask::All());
    return settings;
}

}  // namespace Engine
