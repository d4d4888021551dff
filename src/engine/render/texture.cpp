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
    return Painted();
}

void Texture::SetPixels(Bitmap pixels) {
    _width = std::max(pixels.Width(), 1);
    _height = std::max(pixels.Height(), 1);
    _pixels = std::move(pixels);
    _paint = nullptr;
    _uploaded.reset();
}

void Texture::Update(int x, int y, const Bitmap& pixels) {
    Painted().Paste(pixels, x, y);
    const int begin = std::clamp(y, 0, _height);
    const int end = std::clamp(y + pixels.Height(), 0, _height);
    const bool alreadyStale = _staleRowsBegin < _staleRowsEnd;
    _staleRowsBegin = alreadyStale ? std::min(_staleRowsBegin, begin) : begin;
    _staleRowsEnd = alreadyStale ? std::max(_staleRowsEnd, end) : end;
}

void Texture::UpdateAlpha(int x, int y, int width, int height, std::span<const std::uint8_t> alpha) {
    Bitmap patch(width, height);
    const std::span<Color32> pixels = patch.Pixels();
    for (std::size_t at = 0; at < std::min(pixels.size(), alpha.size()); ++at) pixels[at] = {255, 255, 255, alpha[at]};
    Update(x, y, patch);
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
        _staleRowsBegin = 0;
        _staleRowsEnd = _height;
    }
    if (_staleRowsBegin < _staleRowsEnd) _uploaded->Upload(Painted(), _staleRowsBegin, _staleRowsEnd);
    _staleRowsEnd = 0;
    _uploaded->Bind();
}

Bitmap& Texture::Painted() const {
    if (_paint) _pixels = std::exchange(_paint, nullptr)();
    if (_pixels.Width() != _width || _pixels.Height() != _height) _pixels = _pixels.Crop(0, 0, _width, _height);
    return _pixels;
}

}  // namespace Engine
