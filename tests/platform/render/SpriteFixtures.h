// Test support for drawing: a throwaway assets folder with SVG sprites, and
// reading back pixels of a rendered frame.
#pragma once

#include "platform/render/Sprites.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace brindo::testing {

// An SVG of one colour, `width` × `height`, with an optional inner square of another colour.
inline std::string SolidSvg(const std::string& fill, int width = 100, int height = 100, const std::string& extra = "")
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\" viewBox=\"0 0 " + std::to_string(width) + " " + std::to_string(height) +
           "\"" + extra + "><rect x=\"0\" y=\"0\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\" fill=\"" + fill + "\"/></svg>";
}

// Points sprite loading at a fresh folder for the life of the object.
class TempAssets {
public:
    TempAssets() : _previous(Sprites::AssetsRoot())
    {
        static int counter = 0;
        _root = std::filesystem::temp_directory_path() /
                ("brindo-assets-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(_root / "sprites");
        Sprites::SetAssetsRoot(_root);
    }
    ~TempAssets()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
        Sprites::SetAssetsRoot(_previous);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    void Write(const std::string& resourcePath, const std::string& text) const
    {
        const std::filesystem::path file = _root / "sprites" / (resourcePath + ".svg");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    [[nodiscard]] const std::filesystem::path& root() const { return _root; }

private:
    std::filesystem::path _previous;
    std::filesystem::path _root;
};

struct Rgba {
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 0;
    friend bool operator==(Rgba, Rgba) = default;
    friend std::ostream& operator<<(std::ostream& out, Rgba c)
    {
        return out << "rgba(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
    }
};

// The pixel at (x, y) counted from the top left.
inline Rgba PixelAt(SDL_Surface* surface, int x, int y)
{
    Uint32 value = 0;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    value = static_cast<const Uint32*>(argb->pixels)[y * argb->pitch / 4 + x];
    SDL_FreeSurface(argb);
    return {static_cast<int>((value >> 16) & 0xFF), static_cast<int>((value >> 8) & 0xFF),
            static_cast<int>(value & 0xFF), static_cast<int>(value >> 24)};
}

inline bool Near(Rgba a, Rgba b, int tolerance = 3)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

} // namespace brindo::testing
