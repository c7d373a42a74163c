// FrameSignature: a drawn frame by value — the target size, the background
// and every command of its draw list (kind, what it shows by sprite or text
// id and raster size, corners, uv, colour, clip rectangle, mesh vertices,
// blur radius) — so that the next frame can tell whether it would look the
// same without reading the sprites and texts the old list pointed at (they
// may be gone). Sprites and text blocks never change their pixels: a
// picture that changes (a new text, a video's next frame) is a new id.
#pragma once

#include "platform/render/DrawList.h"

#include <cstdint>
#include <vector>

namespace brindo {

class FrameSignature {
public:
    // Whether `list` over `background` draws exactly what was recorded.
    [[nodiscard]] bool Matches(const DrawList& list, Color background) const;
    void Record(const DrawList& list, Color background);
    // Forgets the recorded frame: the next one matches nothing (the window was resized or uncovered).
    void Clear();

private:
    struct Command {
        DrawKind kind = DrawKind::Quad;
        std::uint64_t sprite = 0;  // 0: none
        std::uint64_t text = 0;    // 0: none
        int rasterWidth = 0;
        int rasterHeight = 0;
        NineSlice slice;
        std::array<Vector2, 4> corners{};
        UvRect uv;
        SDL_Color color{};
        SDL_Rect clip{0, 0, -1, -1};  // w -1: none
        int firstVertex = 0;
        int vertexCount = 0;
        float blurRadius = 0;
    };

    [[nodiscard]] static Command Describe(const DrawCommand& command, const DrawList& list);
    [[nodiscard]] static bool Same(const Command& a, const Command& b);

    bool _recorded = false;
    int _width = 0;
    int _height = 0;
    SDL_Color _background{};
    std::vector<Command> _commands;
    std::vector<SDL_Vertex> _vertices;
};

} // namespace brindo
