#include "platform/render/FrameSignature.h"

#include <algorithm>

namespace brindo {
namespace {

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

bool SameUv(const UvRect& a, const UvRect& b) { return a.u0 == b.u0 && a.v0 == b.v0 && a.u1 == b.u1 && a.v1 == b.v1; }

bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b)
{
    return a.position.x == b.position.x && a.position.y == b.position.y && SameColor(a.color, b.color) &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

} // namespace

FrameSignature::Command FrameSignature::Describe(const DrawCommand& command, const DrawList& list)
{
    const DrawSource& source = command.source;
    Command described{.kind = command.kind,
                      .sprite = source.sprite != nullptr ? source.sprite->id() : 0,
                      .text = source.text != nullptr ? source.text->id : 0,
                      .rasterWidth = source.rasterWidth,
                      .rasterHeight = source.rasterHeight,
                      .slice = source.slice,
                      .corners = command.corners,
                      .uv = command.uv,
                      .color = command.color,
                      .firstVertex = command.firstVertex,
                      .vertexCount = command.vertexCount,
                      .blurRadius = command.blurRadius};
    if (command.clip >= 0) described.clip = list.clips()[static_cast<std::size_t>(command.clip)];
    return described;
}

bool FrameSignature::Same(const Command& a, const Command& b)
{
    return a.kind == b.kind && a.sprite == b.sprite && a.text == b.text && a.rasterWidth == b.rasterWidth &&
           a.rasterHeight == b.rasterHeight && a.slice == b.slice && a.corners == b.corners && SameUv(a.uv, b.uv) &&
           SameColor(a.color, b.color) && SameRect(a.clip, b.clip) && a.firstVertex == b.firstVertex &&
           a.vertexCount == b.vertexCount && a.blurRadius == b.blurRadius;
}

bool FrameSignature::Matches(const DrawList& list, Color background) const
{
    if (!_recorded || list.width() != _width || list.height() != _height) return false;
    if (!SameColor(ToSdlColor(background), _background)) return false;
    const std::vector<DrawCommand>& commands = list.commands();
    if (commands.size() != _commands.size() || list.vertices().size() != _vertices.size()) return false;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (!Same(Describe(commands[i], list), _commands[i])) return false;
    }
    return std::equal(_vertices.begin(), _vertices.end(), list.vertices().begin(), SameVertex);
}

void FrameSignature::Record(const DrawList& list, Color background)
{
    _recorded = true;
    _width = list.width();
    _height = list.height();
    _background = ToSdlColor(background);
    _commands.clear();
    for (const DrawCommand& command : list.commands()) _commands.push_back(Describe(command, list));
    _vertices = list.vertices();
}

void FrameSignature::Clear() { _recorded = false; }

} // namespace brindo
