// DrawList: one frame's pictures in the order they are drawn, built from
// the scene (world sprites, then interface canvases) and then executed by
// the Renderer. Commands point at sprites and text blocks owned by the
// scene, so a list must be executed before the scene changes.
#pragma once

#include "platform/core/Math.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextLayout.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace brindo {

// Part of a picture: u to the right, v downwards, 0..1. A mirrored picture has u0 > u1 or v0 > v1.
struct UvRect {
    float u0 = 0;
    float v0 = 0;
    float u1 = 1;
    float v1 = 1;
};

// A nine-slice picture: the sprite rasterised at width × height keeps its
// borders at that scale while the middle stretches to the raster size.
struct NineSlice {
    int width = 0;  // 0: not sliced
    int height = 0;
    bool center = true;
    friend constexpr bool operator==(NineSlice, NineSlice) = default;
};

// What a command shows: a sprite rasterised at a size, a text block, a
// render texture's current pixels, or (none of them) a plain colour.
struct DrawSource {
    const Sprite* sprite = nullptr;
    int rasterWidth = 0;
    int rasterHeight = 0;
    const TextBlock* text = nullptr;
    NineSlice slice;
    const RenderTexture* stream = nullptr;

    static DrawSource Picture(const Sprite* sprite, int width, int height, NineSlice slice = {})
    {
        return {sprite, width, height, nullptr, slice, nullptr};
    }
    static DrawSource Text(const TextBlock& text) { return {nullptr, 0, 0, &text, {}, nullptr}; }
    static DrawSource Stream(const RenderTexture& texture) { return {nullptr, 0, 0, nullptr, {}, &texture}; }

    [[nodiscard]] bool IsPicture() const { return sprite != nullptr || text != nullptr || stream != nullptr; }
};

struct MeshVertex {
    Vector2 position;  // screen pixels
    Vector2 uv;
};

// Blur: what is drawn under the quad so far, blurred and tinted (the Blur material).
enum class DrawKind : std::uint8_t { Quad, Mesh, Blur };

struct DrawCommand {
    DrawKind kind = DrawKind::Quad;
    DrawSource source;
    // Target pixels (origin top left): top-left, top-right, bottom-right, bottom-left.
    std::array<Vector2, 4> corners{};
    UvRect uv;
    SDL_Color color{255, 255, 255, 255};
    int clip = -1;
    int firstVertex = 0;
    int vertexCount = 0;
    float blurRadius = 0;  // target pixels
};

class DrawList {
public:
    void Reset(int width, int height);
    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }

    // Screen pixels (origin bottom left) to target pixels (origin top left).
    [[nodiscard]] Vector2 ToTarget(Vector2 screen) const { return {screen.x, static_cast<float>(_height) - screen.y}; }
    // The index of a clip rectangle given in screen pixels (-1 for none).
    [[nodiscard]] int Clip(const std::optional<Rect>& screenRect);

    // A picture on a quad whose corners are in screen pixels, in the order
    // bottom-left, top-left, top-right, bottom-right. Invisible colours, and
    // quads outside the target or their clip rectangle, add nothing.
    void AddQuad(const DrawSource& source, const std::array<Vector2, 4>& screenCorners, UvRect uv, Color color,
                 int clip);
    // What lies under the quad (axis-aligned bounds of these corners) blurred
    // by `radius` target pixels and tinted by `color`.
    void AddBlur(const std::array<Vector2, 4>& screenCorners, float radius, Color color, int clip);
    // Triangles of a picture, three vertices each, in screen pixels.
    void AddMesh(const DrawSource& source, std::span<const MeshVertex> vertices, Color color, int clip);

    [[nodiscard]] const std::vector<DrawCommand>& commands() const { return _commands; }
    [[nodiscard]] const std::vector<SDL_Vertex>& vertices() const { return _vertices; }
    [[nodiscard]] const std::vector<SDL_Rect>& clips() const { return _clips; }

private:
    [[nodiscard]] const SDL_Rect* ClipRect(int clip) const
    {
        return clip >= 0 ? &_clips[static_cast<std::size_t>(clip)] : nullptr;
    }

    int _width = 0;
    int _height = 0;
    std::vector<DrawCommand> _commands;
    std::vector<SDL_Vertex> _vertices;
    std::vector<SDL_Rect> _clips;
};

[[nodiscard]] SDL_Color ToSdlColor(Color color);
// The target pixels a command of `list` can touch, inside its clip rectangle, with a
// margin for filtered edges; empty (w or h 0) when it touches none.
[[nodiscard]] SDL_Rect PixelBounds(const DrawCommand& command, const DrawList& list);

} // namespace brindo
