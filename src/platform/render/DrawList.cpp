/*
 * Collects a frame's commands, turning bottom-up screen pixels into top-down target pixels and
 * leaving out what cannot show. AddQuad and AddMesh test the alpha first and then the bounds
 * against the target and the clip rectangle; AddBlur goes through AddQuad and changes the command
 * it added. Commands refer to clips and mesh vertices by index into arrays of the same list, so an
 * index from Clip holds only until the next Reset. PixelBounds works on the finished list and
 * gives the area a command can touch.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace brindo {
namespace {

// Whether target points can show inside the target and the clip rectangle.
template <typename Points>
bool IsVisible(const Points& points, const SDL_Rect* clip, int width, int height)
{
    // Target points run downwards, so the rectangle's y is the top edge.
    const Rect bounds = BoundsOf(points);
    const float left = bounds.x;
    const float right = bounds.XMax();
    const float top = bounds.y;
    const float bottom = bounds.YMax();
    float minX = 0;
    float minY = 0;
    float maxX = static_cast<float>(width);
    float maxY = static_cast<float>(height);
    if (clip != nullptr) {
        minX = std::max(minX, static_cast<float>(clip->x));
        minY = std::max(minY, static_cast<float>(clip->y));
        maxX = std::min(maxX, static_cast<float>(clip->x + clip->w));
        maxY = std::min(maxY, static_cast<float>(clip->y + clip->h));
    }
    // The comparisons are strict, so a picture whose right edge is exactly at 0 is outside.
    return right > minX && left < maxX && bottom > minY && top < maxY;
}

// Filtered (linearly scaled) pictures can reach a pixel past their corners.
constexpr int EDGE_MARGIN = 2;

} // namespace

SDL_Rect PixelBounds(const DrawCommand& command, const DrawList& list)
{
    Rect bounds;
    if (command.kind == DrawKind::Mesh) {
        std::vector<Vector2> points;
        // AddMesh stored these vertices in target pixels already, so they are not converted again.
        const auto first = list.vertices().begin() + command.firstVertex;
        for (auto vertex = first; vertex != first + command.vertexCount; ++vertex) {
            points.push_back({vertex->position.x, vertex->position.y});
        }
        bounds = BoundsOf(points);
    } else {
        bounds = BoundsOf(command.corners);
    }
    const int left = static_cast<int>(std::floor(bounds.x)) - EDGE_MARGIN;
    const int top = static_cast<int>(std::floor(bounds.y)) - EDGE_MARGIN;
    // Both ends round outwards before the margin is added: bounds from 10.2 to 20.5 give left 10 -
    // 2 = 8 and width 21 + 2 - 8 = 15.
    SDL_Rect pixels{left, top, static_cast<int>(std::ceil(bounds.XMax())) + EDGE_MARGIN - left,
                    static_cast<int>(std::ceil(bounds.YMax())) + EDGE_MARGIN - top};
    // SDL_IntersectRect returns false when the two do not overlap, and also when the clip is
    // empty.
    if (command.clip >= 0 && !SDL_IntersectRect(&pixels, &list.clips()[static_cast<std::size_t>(command.clip)], &pixels)) {
        return {0, 0, 0, 0};
    }
    // Not cut to the target, so it can start at negative coordinates or run past the far edges.
    return pixels;
}

SDL_Color ToSdlColor(Color color)
{
    // Clamping first keeps the value within a byte; 0.5 gives 127.5, which rounds to 128.
    auto byte = [](float channel) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void DrawList::Reset(int width, int height)
{
    _width = width;
    // ToTarget and Clip flip y with this height, so it must be set before anything is added.
    _height = height;
    _commands.clear();
    _vertices.clear();
    _clips.clear();
}

int DrawList::Clip(const std::optional<Rect>& screenRect)
{
    if (!screenRect) return -1;
    const int left = static_cast<int>(std::floor(screenRect->x));
    const int right = static_cast<int>(std::ceil(screenRect->XMax()));
    // The flip makes the rectangle's upper edge the smaller y. At height 100, y from 10.5 to 30.2
    // becomes floor(69.8) = 69 to ceil(89.5) = 90, so partly covered pixels stay inside.
    const int top = static_cast<int>(std::floor(static_cast<float>(_height) - screenRect->YMax()));
    const int bottom = static_cast<int>(std::ceil(static_cast<float>(_height) - screenRect->y));
    const SDL_Rect clip{left, top, std::max(0, right - left), std::max(0, bottom - top)};
    if (!_clips.empty()) {
        const SDL_Rect& last = _clips.back();
        // Only the last clip is compared: a run of equal rectangles shares one index, while A, B,
        // A makes three entries.
        if (last.x == clip.x && last.y == clip.y && last.w == clip.w && last.h == clip.h) {
            return static_cast<int>(_clips.size()) - 1;
        }
    }
    _clips.push_back(clip);
    return static_cast<int>(_clips.size()) - 1;
}

void DrawList::AddQuad(const DrawSource& source, const std::array<Vector2, 4>& screenCorners, UvRect uv, Color color,
                       int clip)
{
    const SDL_Color sdlColor = ToSdlColor(color);
    // Tested after rounding, so a faint alpha such as 0.001 is dropped too.
    if (sdlColor.a == 0) return;
    // Callers start at the bottom left and commands at the top left, so the corners move round by
    // one place.
    const std::array<Vector2, 4> corners = {ToTarget(screenCorners[1]), ToTarget(screenCorners[2]),
                                            ToTarget(screenCorners[3]), ToTarget(screenCorners[0])};
    if (!IsVisible(corners, ClipRect(clip), _width, _height)) return;
    DrawCommand& command = _commands.emplace_back();
    command.source = source;
    command.corners = corners;
    command.uv = uv;
    command.color = sdlColor;
    command.clip = clip;
}

void DrawList::AddBlur(const std::array<Vector2, 4>& screenCorners, float radius, Color color, int clip)
{
    const std::size_t before = _commands.size();
    AddQuad({}, screenCorners, {}, color, clip);
    // AddQuad may have left the quad out; without this check the lines below would turn an earlier
    // command into a blur.
    if (_commands.size() == before) return;
    _commands.back().kind = DrawKind::Blur;
    _commands.back().blurRadius = radius;
}

void DrawList::AddMesh(const DrawSource& source, std::span<const MeshVertex> vertices, Color color, int clip)
{
    const SDL_Color sdlColor = ToSdlColor(color);
    if (sdlColor.a == 0 || vertices.size() < 3) return;
    std::vector<Vector2> points;
    points.reserve(vertices.size());
    for (const MeshVertex& vertex : vertices) points.push_back(ToTarget(vertex.position));
    // The mesh is judged by the bounds of all its vertices, so it is kept or dropped as a whole.
    if (!IsVisible(points, ClipRect(clip), _width, _height)) return;
    DrawCommand& command = _commands.emplace_back();
    command.kind = DrawKind::Mesh;
    command.source = source;
    command.color = sdlColor;
    command.clip = clip;
    // Taken before the vertices are appended: with 6 already stored, a triangle gets firstVertex 6
    // and vertexCount 3.
    command.firstVertex = static_cast<int>(_vertices.size());
    command.vertexCount = static_cast<int>(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        _vertices.push_back({{points[i].x, points[i].y}, sdlColor, {vertices[i].uv.x, vertices[i].uv.y}});
    }
}

} // namespace brindo
