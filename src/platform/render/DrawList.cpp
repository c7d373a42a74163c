#include "platform/render/DrawList.h"

#include <cmath>

namespace brindo {

SDL_Color ToSdlColor(Color color)
{
    auto byte = [](float channel) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void DrawList::Reset(int width, int height)
{
    _width = width;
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
    const int top = static_cast<int>(std::floor(static_cast<float>(_height) - screenRect->YMax()));
    const int bottom = static_cast<int>(std::ceil(static_cast<float>(_height) - screenRect->y));
    const SDL_Rect clip{left, top, std::max(0, right - left), std::max(0, bottom - top)};
    if (!_clips.empty()) {
        const SDL_Rect& last = _clips.back();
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
    if (sdlColor.a == 0) return;
    DrawCommand& command = _commands.emplace_back();
    command.source = source;
    command.corners = {ToTarget(screenCorners[1]), ToTarget(screenCorners[2]), ToTarget(screenCorners[3]),
                       ToTarget(screenCorners[0])};
    command.uv = uv;
    command.color = sdlColor;
    command.clip = clip;
}

void DrawList::AddMesh(const DrawSource& source, std::span<const MeshVertex> vertices, Color color, int clip)
{
    const SDL_Color sdlColor = ToSdlColor(color);
    if (sdlColor.a == 0 || vertices.size() < 3) return;
    DrawCommand& command = _commands.emplace_back();
    command.kind = DrawKind::Mesh;
    command.source = source;
    command.color = sdlColor;
    command.clip = clip;
    command.firstVertex = static_cast<int>(_vertices.size());
    command.vertexCount = static_cast<int>(vertices.size());
    for (const MeshVertex& vertex : vertices) {
        const Vector2 target = ToTarget(vertex.position);
        _vertices.push_back({{target.x, target.y}, sdlColor, {vertex.uv.x, vertex.uv.y}});
    }
}

} // namespace brindo
