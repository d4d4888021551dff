#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

#include "engine/render/gl/texture.h"

namespace Engine {

Texture::Texture(int width, int height, TextureOptions options) : Texture(width, height, nullptr, options) {}

Texture::Texture(Bitmap pixels, TextureOptions options) : Texture(pixels.Width(), pixels.Height(), options) {
    _pixels = std::move(pixels);
}

Texture::Texture(int width, int height, std::function<Bitmap()> paint, TextureOptions options)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _options(options), _paint(std::move(paint)) {}

Texture::~Texture() = default;

const Bitmap& Texture::Pixels() const {
    if (_uploadedPatches < _patches.size()) _uploaded.reset();
    _uploadedPatches = 0;
    for (const Patch& patch : std::exchange(_patches, {})) Painted().Paste(patch.pixels, patch.x, patch.y);
    return Painted();
}

void Texture::SetPixels(Bitmap pixels) {
    _width = std::max(pixels.Width(), 1);
    _height = std::max(pixels.Height(), 1);
    _pixels = std::move(pixels);
    _paint = nullptr;
    _patches.clear();
    _uploaded.reset();
}

void Texture::Update(int x, int y, Bitmap pixels) {
    _patches.push_back({x, y, std::move(pixels)});
}

void Texture::UpdateAlpha(int x, int y, int width, int height, std::span<const std::uint8_t> alpha) {
    Bitmap patch(width, height);
    const std::span<Color32> pixels = patch.Pixels();
    for (std::size_t at = 0; at < std::min(pixels.size(), alpha.size()); ++at) pixels[at] = {255, 255, 255, alpha[at]};
    Update(x, y, std::move(patch));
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
        _uploadedPatches = 0;
        if (_paint || !_pixels.Pixels().empty()) {
            _uploaded->Upload(Painted(), 0, 0);
        } else {
            _uploaded->Clear();
        }
    }
    for (; _uploadedPatches < _patches.size(); ++_uploadedPatches) {
        const Patch& patch = _patches[_uploadedPatches];
        _uploaded->Upload(patch.pixels, patch.x, patch.y);
    }
    _uploaded->Bind();
}

Bitmap& Texture::Painted() const {
    if (_paint) _pixels = std::exchange(_paint, nullptr)();
    if (_pixels.Width() != _width || _pixels.Height() != _height) _pixels = _pixels.Crop(0, 0, _width, _height);
    return _pixels;
}

}  // namespace Engine
