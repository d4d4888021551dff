#pragma once

#include <memory>
#include <vector>

#include "engine/render/debug_labels.h"
#include "engine/render/drawable.h"
#include "preview/stage.h"

namespace Preview {

/// Lays shots out in a grid and captions them. Make it before any canvas, so that the captions come out on top.
class ContactSheet : public Engine::Object, private Engine::IOverlay {
public:
    ContactSheet();
    ~ContactSheet() override;

    /// With no number of columns, it picks one that makes the sheet a little wider than tall.
    Engine::Bitmap Compose(const std::vector<Shot>& shots, int columns);

private:
    void DrawOverlay(Engine::DrawList& list) override;
    void AppendCaptions(std::vector<Engine::DebugLabel>& labels);

    std::shared_ptr<Engine::Texture> _grid;
    std::vector<Engine::DebugLabel> _captions;
};

}  // namespace Preview
