/*
 * A texture is kept as a recipe, a base picture from a painter or from kept pixels, plus a list of
 * patches in order. Bind plays the recipe into the graphics card's copy and Pixels plays it into
 * memory, so both must apply the same steps. The copies are mutable caches: Release drops them,
 * and the next Bind or Pixels builds them again from what remains.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

#include "engine/render/gl/texture.h"

namespace Engine {

Texture::Texture(int width, int height, TextureOptions options) : Texture(width, height, nullptr, options) {}

// The delegated constructor reads the size before the body moves the pixels away.
Texture::Texture(Bitmap pixels, TextureOptions options) : Texture(pixels.Width(), pixels.Height(), options) {
    _pixels = std::move(pixels);
}

// Sides are at least 1, so an empty bitmap still gives a 1 by 1 texture.
Texture::Texture(int width, int height, std::function<Bitmap()> paint, TextureOptions options)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _options(options), _paint(std::move(paint)) {}

// Defined here because the header only declares Gl::Texture, which unique_ptr must see whole to
// delete.
Texture::~Texture() = default;

const Bitmap& Texture::Pixels() const {
    if (_read.Pixels().empty()) {
        _read = Paint();
        // In the order they were given, so a later patch covers an earlier one where they overlap.
        for (const Patch& patch : _patches) _read.Paste(patch.paint ? patch.paint() : patch.pixels, patch.x, patch.y);
    }
    return _read;
}

Bitmap Texture::Paint() const {
    Bitmap pixels = _paint ? _paint() : _pixels.Pixels().empty() ? Bitmap(_width, _height) : _pixels;
    // A painter may return another size than was declared, but the copy on the card has the
    // declared one.
    if (pixels.Width() != _width || pixels.Height() != _height) pixels = pixels.Crop(0, 0, _width, _height);
    return pixels;
}

void Texture::Offer(Bitmap painted) const {
    const bool isSent = _uploaded && _uploaded->Alive();
    // Refused while a living copy exists, as the pixels would then lie in memory unused, and
    // without a painter, as the kept pixels already serve.
    if (_paint && !isSent && painted.Width() == _width && painted.Height() == _height) _offered = std::move(painted);
}

void Texture::SetPixels(Bitmap pixels) {
    // The old copy has the old size, so it cannot be reused for the new picture.
    Release();
    _width = std::max(pixels.Width(), 1);
    _height = std::max(pixels.Height(), 1);
    _pixels = std::move(pixels);
    _paint = nullptr;
    _patches.clear();
}

void Texture::Update(int x, int y, Bitmap pixels) {
    // Only the copy in memory is dropped; the card's copy stays and takes the new patch at the
    // next Bind.
    _read = {};
    _patches.push_back({x, y, nullptr, std::move(pixels)});
}

void Texture::Update(int x, int y, std::function<Bitmap()> paint) {
    _read = {};
    _patches.push_back({x, y, std::move(paint), {}});
}

void Texture::UpdateAlpha(int x, int y, int width, int height, std::vector<std::uint8_t> alpha) {
    // Missing alpha becomes 0 and surplus is cut, so the painter's index stays in range.
    alpha.resize(static_cast<std::size_t>(width) * height);
    Update(x, y, [width, height, alpha = std::move(alpha)] {
        Bitmap patch(width, height);
        const std::span<Color32> pixels = patch.Pixels();
        for (std::size_t at = 0; at < pixels.size(); ++at) pixels[at] = {255, 255, 255, alpha[at]};
        return patch;
    });
}

std::vector<Color> Texture::GetColors() const {
    const std::span<const Color32> pixels = Pixels().Pixels();
    std::vector<Color> colors(pixels.size());
    std::ranges::transform(pixels, colors.begin(), &Color32::ToColor);
    return colors;
}

void Texture::SetColors(int width, int height, std::span<const Color> colors) {
    Bitmap bitmap(width, height);
    std::copy_n(colors.begin(), std::min(colors.size(), bitmap.Pixels().size()), bitmap.Pixels().begin());
    SetPixels(std::move(bitmap));
}

void Texture::Bind() const {
    if (!_uploaded || !_uploaded->Alive()) {
        _uploaded = std::make_unique<Gl::Texture>(_width, _height, _options);
        // A fresh copy holds no patches, so all of them must be sent again.
        _uploadedPatches = 0;
        if (!_offered.Pixels().empty()) {
            _uploaded->Upload(std::exchange(_offered, {}), 0, 0);
        } else if (_paint || !_pixels.Pixels().empty()) {
            _uploaded->Upload(Paint(), 0, 0);
        } else {
            _uploaded->Clear();
        }
    }
    // Sends only what the copy lacks: with 5 patches and 3 already sent, those at index 3 and 4.
    for (; _uploadedPatches < _patches.size(); ++_uploadedPatches) {
        const Patch& patch = _patches[_uploadedPatches];
        _uploaded->Upload(patch.paint ? patch.paint() : patch.pixels, patch.x, patch.y);
    }
    Hold(UploadedBytes());
    _uploaded->Bind();
}

void Texture::Release() const {
    _uploaded.reset();
    _uploadedPatches = 0;
    _read = {};
    _offered = {};
    Unlist();
}

std::size_t Texture::UploadedBytes() const {
    const std::size_t texels = static_cast<std::size_t>(_width) * _height;
    const std::size_t level = _options.isAlphaOnly ? texels : 4 * texels;
    // Each level has a quarter of the texels of the one before, and 1 + 1/4 + 1/16... stays below
    // 4/3. A 512 by 512 colour page counts as 1048576 * 4 / 3 = 1398101 bytes.
    return _options.mipLevels > 0 ? level * 4 / 3 : level;
}

}  // namespace Engine
