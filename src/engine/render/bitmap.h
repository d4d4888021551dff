#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/color32.h"

namespace Engine {

/// A picture in main memory. Rows run from the bottom up, as texture coordinates do; alpha is not premultiplied.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0});
    /// A picture whose pixels are left as the allocator gave them, for a caller that writes every one of them next:
    /// filling a large picture first costs as much as copying it.
    static Bitmap ForOverwrite(int width, int height);

    /// Throws std::runtime_error when the bytes are no picture.
    static Bitmap FromPng(std::span<const std::uint8_t> bytes);
    /// Rasterises the document to exactly this size. Throws std::runtime_error when it is no picture.
    static Bitmap FromSvg(std::string_view document, int width, int height);
    std::vector<std::uint8_t> ToPng() const;
    /// Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Color32& At(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    const Color32& At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    std::span<Color32> Pixels() { return _pixels; }
    std::span<const Color32> Pixels() const { return _pixels; }

    /// Copies `source` with its lower left corner at (x, y); what falls outside is dropped.
    void Paste(const Bitmap& source, int x, int y);
    /// A copy of a rectangle; what lies outside this picture is transparent.
    Bitmap Crop(int x, int y, int width, int height) const;

private:
    /// Makes the pixels that are given no value without writing them; those given one get it as usual.
    template <class T>
    struct Unfilled : std::allocator<T> {
        template <class Other>
        struct rebind {
            using other = Unfilled<Other>;
        };
        void construct(T*) noexcept {}
        template <class... Arguments>
        void construct(T* at, Arguments&&... arguments) {
            std::construct_at(at, std::forward<Arguments>(arguments)...);
        }
    };

    int _width = 0;
    int _height = 0;
    std::vector<Color32, Unfilled<Color32>> _pixels;
};

}  // namespace Engine
