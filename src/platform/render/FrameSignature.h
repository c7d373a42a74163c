// FrameSignature: a drawn frame by value — the target size, the background
// and every command of its draw list (kind, what it shows by sprite or text
// id and raster size, corners, uv, colour, clip rectangle, mesh vertices,
// blur radius) — so that the next frame can tell whether it would look the
// same without reading the sprites and texts the old list pointed at (they
// may be gone), and which pixels it would change. Sprites and text blocks
// never change their pixels: a picture that changes (a new text) is a new id;
// a render texture (a video) is told by its id and the version of its pixels.
#pragma once

#include "platform/render/DrawList.h"

#include <cstdint>
#include <vector>

namespace brindo {

enum class FrameChange { None, Area, Everything };

// How a frame differs from the recorded one: not at all, only inside `areas`
// (apart from each other: the commands that differ, where they were and where
// they are), or anywhere.
struct FrameDifference {
    FrameChange change = FrameChange::Everything;
    std::vector<SDL_Rect> areas;
};

class FrameSignature {
public:
    // Areas that cover more than this share of the target together are redrawn whole.
    static constexpr float MAX_AREA_SHARE = 0.5f;

    // What `list` over `background` draws differently from what was recorded. A list
    // that blurs what is under it, or whose commands were added or removed, differs everywhere.
    [[nodiscard]] FrameDifference Compare(const DrawList& list, Color background) const;
    void Record(const DrawList& list, Color background);
    // Forgets the recorded frame: the next one matches nothing (the window was resized or uncovered).
    void Clear();

private:
    struct Command {
        DrawKind kind = DrawKind::Quad;
        std::uint64_t sprite = 0;  // 0: none
        std::uint64_t text = 0;    // 0: none
        std::uint64_t stream = 0;  // 0: none
        std::uint64_t streamVersion = 0;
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
        SDL_Rect bounds{0, 0, 0, 0};  // the pixels it touches
    };

    [[nodiscard]] static Command Describe(const DrawCommand& command, const DrawList& list);
    [[nodiscard]] static bool Same(const Command& a, const Command& b);

    // The difference for changes inside `areas`, redrawn whole when large or when the frame blurs.
    [[nodiscard]] FrameDifference Areas(std::vector<SDL_Rect> areas, bool blurs) const;

    bool _recorded = false;
    int _width = 0;
    int _height = 0;
    SDL_Color _background{};
    std::vector<Command> _commands;
    std::vector<SDL_Vertex> _vertices;
};

} // namespace brindo
