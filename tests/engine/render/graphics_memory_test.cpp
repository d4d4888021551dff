#include "engine/render/graphics_memory.h"
#include "engine/render/camera.h"
#include "engine/render/render_world.h"
#include "engine/render/texture.h"
#include "support/engine_fixture.h"
#include "support/screenshot.h"

namespace Engine {
namespace {

constexpr int SIDE = 32;
constexpr std::size_t TEXTURE_BYTES = SIDE * SIDE * 4;

/// Draws whichever of its textures are named, side by side, and counts how often each is painted.
class Wall : public IOverlay {
public:
    Wall() {
        for (int index = 0; index < 4; ++index) {
            const Color32 color{static_cast<std::uint8_t>(60 * index), 200, 0};
            textures.push_back(std::make_shared<Texture>(SIDE, SIDE, [this, index, color] {
                ++paintings[index];
                return Bitmap(SIDE, SIDE, color);
            }));
        }
    }

    void DrawOverlay(DrawList& list) override {
        for (const int index : shown) {
            const auto corner = [&](float x, float y) {
                return DrawVertex{{(index + x) * SIDE, y * SIDE, 0}, {x, y}, Color32{255, 255, 255}};
            };
            list.AddQuads({.texture = textures[index]},
                          std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
        }
    }

    std::vector<std::shared_ptr<Texture>> textures;
    std::vector<int> shown;
    std::array<int, 4> paintings{};
};

class GraphicsMemoryTest : public Testing::EngineFixture {
protected:
    GraphicsMemoryTest() {
        Screen::SetSize({4 * SIDE, SIDE});
        Global<RenderWorld>().Add(wall);
    }
    ~GraphicsMemoryTest() override { Global<RenderWorld>().Remove(wall); }

    Bitmap Show(std::vector<int> indices) {
        wall.shown = std::move(indices);
        return Testing::Screenshot();
    }

    GraphicsMemory& memory = *GraphicsMemory::Current();
    Wall wall;
};

TEST_F(GraphicsMemoryTest, OverTheBudgetTheLeastRecentlyDrawnGoAndArePaintedAgainWhenNeeded) {
    const std::size_t others = (Show({}), memory.Held());
    memory.SetBudget(others + 2 * TEXTURE_BYTES);
    Show({0, 1});
    Show({0, 1});
    Show({2, 3});
    EXPECT_EQ(memory.Held(), others + 2 * TEXTURE_BYTES);
    EXPECT_EQ(wall.paintings, (std::array{1, 1, 1, 1}));

    // What one frame draws stays, whatever the budget, and nothing is painted twice for it.
    const Bitmap all = Show({0, 1, 2, 3});
    EXPECT_EQ(wall.paintings, (std::array{2, 2, 1, 1}));
    EXPECT_EQ(memory.Held(), others + 4 * TEXTURE_BYTES);
    for (int index = 0; index < 4; ++index) EXPECT_EQ(all.At(index * SIDE + 5, 5).r, 60 * index);

    // Of those drawn in the same frame, the first drawn go first.
    Show({3});
    EXPECT_EQ(memory.Held(), others + 2 * TEXTURE_BYTES);
    Show({3, 2, 1});
    EXPECT_EQ(wall.paintings, (std::array{2, 3, 1, 1}));
}

TEST_F(GraphicsMemoryTest, ACameraThatStopsDrawingIntoItsTextureLetsGoOfItsSamples) {
    Camera& portrait = Spawn<Camera>(R"({components: {Camera: {targetSize: [64, 64], order: -1}}})");
    Show({});
    const std::size_t samples = 64u * 64 * 4 * 8;  // Four samples of colour, and of depth.
    const std::size_t drawing = memory.Held();
    EXPECT_GE(drawing, samples);

    portrait.SetEnabled(false);
    EXPECT_EQ(memory.Held(), drawing - samples);
    portrait.SetEnabled(true);
    Show({});
    EXPECT_EQ(memory.Held(), drawing);

    // Drawn on demand and then left alone, it keeps them for a second of drawn frames.
    portrait.SetEnabled(false);
    portrait.Render();
    for (int frame = 0; frame < 70; ++frame) Show({});
    EXPECT_EQ(memory.Held(), drawing - samples);
}

}  // namespace
}  // namespace Engine
