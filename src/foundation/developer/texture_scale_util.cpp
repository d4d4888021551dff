/*
 * Resizes a texture by computing each target pixel from a copy of the source colours. ChangeScale
 * checks its input, builds one Sampler, and splits the target rows into bands that worker threads
 * and the calling thread fill together. The bands never overlap and the Sampler is only read, so
 * no lock is needed. The texture itself is written once, after the workers have been joined.
 */
#include "foundation/developer/texture_scale_util.h"

#include <algorithm>
#include <span>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "engine/render/texture.h"

namespace Quillane::TextureScaleUtil {
namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector2Int;

/// Reads a picture at the pixels of a picture of another size. It never changes, so threads can share it.
class Sampler {
public:
    // The ratio is the step in the source for one target pixel. Going from 4 pixels to 8, bilinear
    // steps by 3 / 8, so target pixel 7 reads at 2.625, between source pixels 2 and 3. Point
    // sampling steps by 4 / 8 and takes pixel 3 for it.
    Sampler(const Engine::Texture& texture, Vector2Int targetSize, bool isBilinear)
        : _colors(texture.GetColors()),
          _size(texture.Width(), texture.Height()),
          _ratio(Vector2(isBilinear ? _size - 1 : _size) / Vector2(targetSize)),
          _isBilinear(isBilinear) {}

    Color Sample(Vector2Int targetPixel) const {
        const Vector2 point = Vector2(targetPixel) * _ratio;
        const Vector2Int cell = point;
        if (!_isBilinear) {
            return At(cell.x, cell.y);
        }
        // The fraction left after the cell is the weight of the next pixel: at 2.625, pixel 3
        // counts for 0.625 and pixel 2 for the rest. Two rows are blended along x, then those
        // results along y.
        const Vector2 blend = point - Vector2(cell);
        const auto row = [&](int y) { return Engine::Math::LerpUnclamped(At(cell.x, y), At(cell.x + 1, y), blend.x); };
        return Engine::Math::LerpUnclamped(row(cell.y), row(cell.y + 1), blend.y);
    }

private:
    /// The edge pixel stands in for a neighbour beyond it.
    const Color& At(int x, int y) const {
        const auto row = static_cast<std::size_t>(std::min(y, _size.y - 1));
        return _colors[row * static_cast<std::size_t>(_size.x) + static_cast<std::size_t>(std::min(x, _size.x - 1))];
    }

    std::vector<Color> _colors;
    Vector2Int _size;
    Vector2 _ratio;
    bool _isBilinear;
};

/// The target rows from `Start` up to `End`.
struct ThreadData {
    int Start;
    int End;
};

void FillBand(const Sampler& sampler, ThreadData band, int width, std::span<Color> target) {
    std::size_t pixel = static_cast<std::size_t>(band.Start) * static_cast<std::size_t>(width);
    for (int y = band.Start; y < band.End; ++y) {
        for (int x = 0; x < width; ++x) {
            target[pixel++] = sampler.Sample({x, y});
        }
    }
}

}  // namespace

void ChangeScale(Engine::Texture* texture, int width, int height, bool useBilinear) {
    if (texture == nullptr || texture->Width() <= 0 || texture->Height() <= 0) {
        Engine::Log::Error("[TextureScaleUtil.ChangeScale] 텍스쳐가 정상적이지 않습니다.");
        return;
    }
    if (width <= 0 || height <= 0) {
        Engine::Log::Error(Engine::Text::Format("[TextureScaleUtil.ChangeScale] {0} 가 정상적이지 않습니다.",
                                                width <= 0 ? "width" : "height"));
        return;
    }
    const Sampler sampler(*texture, {width, height}, useBilinear);
    std::vector<Color> newColors(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // No more bands than rows, so `slice` is at least 1 and no band is empty.
    const int cores = std::min(Engine::Device::ProcessorCount(), height);
    const int slice = height / cores;

    std::vector<std::jthread> workers;
    for (int band = 0; band < cores - 1; ++band) {
        // `band` is captured by value because the loop goes on changing it while the thread runs.
        workers.emplace_back([&, band] { FillBand(sampler, {band * slice, (band + 1) * slice}, width, newColors); });
    }
    // The last band runs to `height` and so takes the rows the division left over: 10 rows on 4
    // cores give bands of 2, 2, 2 and 4.
    FillBand(sampler, {(cores - 1) * slice, height}, width, newColors);
    if (!workers.empty()) {
        Engine::Log::Info("Scaleing Process Begin.");
        workers.clear();  // Joins them.
        Engine::Log::Info("Scaleing Process End.");
    }
    texture->SetColors(width, height, newColors);
}

}  // namespace Quillane::TextureScaleUtil
