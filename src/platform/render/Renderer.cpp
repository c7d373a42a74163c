/*
 * Draws a draw list through SDL, command by command in list order, over a cleared background.
 * Render works out the clip of each command and hands it to the quad, mesh or blur path; quads
 * first try two software shortcuts for turned and stretched sprites, then the ordinary copy or
 * fill. Textures made from sprites, texts and streams are cached and released after going unused
 * for a number of whole frames. The paths share SDL's draw state: blending is the resting mode,
 * and code that switches it off puts it back.
 */
#include "platform/render/Renderer.h"

#include "platform/render/Blur.h"
#include "platform/render/SpriteRaster.h"

#include <algorithm>
#include <cmath>

namespace brindo {
namespace {

constexpr float ANGLE_EPSILON = 0.01f;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

struct QuadGeometry {
    SDL_FRect destination;
    double angle;
    SDL_RendererFlip flip;
};

// Turns four corners into SDL's form: an upright rectangle, rotated about its centre. Corners
// (10,10), (10,30), (0,30), (0,10) have a top edge 20 long pointing down and a side 10 long, so
// the result is a 20 by 10 rectangle around (5,20), turned by 90 degrees.
QuadGeometry Geometry(const DrawCommand& command)
{
    const auto& c = command.corners;
    const Vector2 across = c[1] - c[0];
    const Vector2 down = c[3] - c[0];
    const float width = across.Magnitude();
    const float height = down.Magnitude();
    const Vector2 center = (c[0] + c[2]) * 0.5f;
    int flip = SDL_FLIP_NONE;
    // Flips toggle, so a picture mirrored vertically both by its uv and by its corners comes out
    // unmirrored.
    if (command.uv.u0 > command.uv.u1) flip ^= SDL_FLIP_HORIZONTAL;
    if (command.uv.v0 > command.uv.v1) flip ^= SDL_FLIP_VERTICAL;
    // A negative cross product means the corners run the other way round, so the quad is mirrored.
    // A horizontal mirror arrives as a vertical flip together with an angle of 180 degrees, which
    // looks the same.
    if (Cross(across, down) < 0) flip ^= SDL_FLIP_VERTICAL;
    return {{center.x - width / 2, center.y - height / 2, width, height},
            std::atan2(across.y, across.x) * Mathf::Rad2Deg, static_cast<SDL_RendererFlip>(flip)};
}

// The part of the texture in whole pixels: with a width of 200, u from 0.25 to 0.75 gives x 50 and
// width 100. Mirrored uv gives the same rectangle, as Geometry carries the flip. At least one
// pixel is kept so that a very thin slice still has something to copy.
SDL_Rect SourceRect(const UvRect& uv, SDL_Texture* texture)
{
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const float u = std::min(uv.u0, uv.u1);
    const float v = std::min(uv.v0, uv.v1);
    const float du = std::fabs(uv.u1 - uv.u0);
    const float dv = std::fabs(uv.v1 - uv.v0);
    return {static_cast<int>(std::lround(u * static_cast<float>(width))),
            static_cast<int>(std::lround(v * static_cast<float>(height))),
            std::max(1, static_cast<int>(std::lround(du * static_cast<float>(width)))),
            std::max(1, static_cast<int>(std::lround(dv * static_cast<float>(height))))};
}

bool IsEmpty(const SDL_Rect& clip) { return clip.w <= 0 || clip.h <= 0; }

// Marks (as its user data) a texture whose every pixel is opaque.
char g_opaqueMark = 0;

// Whether every pixel of a 32-bit surface with an alpha channel is opaque.
bool IsOpaque(const SDL_Surface& surface)
{
    const Uint32 alpha = surface.format->Amask;
    // The pixels are read as 32-bit words below, so other sizes are not examined. A format without
    // alpha is reported as not opaque, which only costs the faster unblended copy.
    if (surface.format->BytesPerPixel != 4 || alpha == 0) return false;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            if ((row[x] & alpha) != alpha) return false;
        }
    }
    return true;
}

// The raster converted to the texture's pixel format; null when it cannot be.
SurfacePtr InTextureFormat(SurfacePtr raster, SDL_Texture* texture)
{
    Uint32 format = 0;
    if (!raster || SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0) return nullptr;
    // Nothing is copied when the formats already agree; the raster is passed straight back.
    if (raster->format->format == format) return raster;
    return SurfacePtr(SDL_ConvertSurfaceFormat(raster.get(), format, 0));
}

} // namespace

std::size_t Renderer::SpriteKeyHash::operator()(SpriteKey key) const
{
    // The slice is left out, so keys that differ only in it hash alike and the map's equality test
    // has to tell them apart.
    return std::hash<std::uint64_t>()(key.sprite) ^ (std::hash<int>()(key.width) * 31) ^
           (std::hash<int>()(key.height) * 131);
}

Renderer::Renderer(RendererPtr renderer, SDL_Surface* offscreen) : _renderer(std::move(renderer)), _offscreen(offscreen)
{
    SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    // When the renderer cannot be queried it counts as not software, which turns off drawing
    // straight into the target surface.
    _software = SDL_GetRendererInfo(_renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Renderer::~Renderer() = default;

void Renderer::Render(const DrawList& list, Color background, const SDL_Rect* area)
{
    ++_stats.frames;
    // A partial frame leaves most pictures undrawn yet on screen: only whole frames age the cached textures.
    if (area == nullptr) ++_wholeFrames;
    SDL_Renderer* renderer = _renderer.get();
    Clear(background, area);
    const SDL_Rect none{0, 0, -1, -1};
    // Clear has just removed SDL's clip, so "none" matches its state. Tracking it here means SDL
    // is told only when the clip changes.
    SDL_Rect current = none;
    for (const DrawCommand& command : list.commands()) {
        SDL_Rect clip = none;
        if (!ClipFor(command, list, area, clip)) continue;
        if (!SDL_RectEquals(&clip, &current)) {
            current = clip;
            SDL_RenderSetClipRect(renderer, clip.w >= 0 ? &clip : nullptr);
        }
        const SDL_Rect* drawnIn = clip.w >= 0 ? &clip : nullptr;
        // Kept apart from the combined clip because DrawStretchedSprite must choose the same way
        // in a partial frame as in a whole one.
        const SDL_Rect* own = command.clip >= 0 ? &list.clips()[static_cast<std::size_t>(command.clip)] : nullptr;
        if (command.kind == DrawKind::Mesh) {
            DrawMesh(command, list);
        } else if (command.kind == DrawKind::Blur) {
            DrawBlur(command, drawnIn);
        } else {
            DrawQuad(command, drawnIn, own);
        }
    }
    // The last command's clip must not carry over to whatever is drawn next.
    SDL_RenderSetClipRect(renderer, nullptr);
    // Released only after the loop, so pointers into the caches stay valid while commands are
    // drawn.
    _sprites.ReleaseUnused(_wholeFrames, KEEP_UNUSED_FRAMES);
    _texts.ReleaseUnused(_wholeFrames, KEEP_UNUSED_FRAMES);
    _rotatedSprites.ReleaseUnused(_wholeFrames, KEEP_UNUSED_FRAMES);
    std::erase_if(_streams, [this](const auto& entry) {
        return entry.second.lastUsed < _wholeFrames - KEEP_UNUSED_FRAMES;
    });
}

void Renderer::Clear(Color background, const SDL_Rect* area)
{
    SDL_Renderer* renderer = _renderer.get();
    const SDL_Color clear = ToSdlColor(background);
    // The target is always cleared opaque; the background's own alpha is not used.
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, 255);
    SDL_RenderSetClipRect(renderer, nullptr);
    if (area == nullptr) {
        SDL_RenderClear(renderer);
        return;
    }
    // SDL_RenderClear ignores the clip and would wipe the whole target, so a partial frame fills
    // its area instead, without blending so that the old pixels are replaced.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer, area);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

// Works out where a command may draw and returns false when nothing of it would show. `clip` must
// come in as "none" (width -1), since it is left untouched when there is neither an own clip nor
// an area.
bool Renderer::ClipFor(const DrawCommand& command, const DrawList& list, const SDL_Rect* area, SDL_Rect& clip) const
{
    const SDL_Rect* own = command.clip >= 0 ? &list.clips()[static_cast<std::size_t>(command.clip)] : nullptr;
    // Tested first because Render reads a negative width as "no clip", so an empty clip passed on
    // could let the command draw everywhere.
    if (own != nullptr && IsEmpty(*own)) return false;
    if (area == nullptr) {
        if (own != nullptr) clip = *own;
        return true;
    }
    const SDL_Rect bounds = PixelBounds(command, list);
    // Only asks whether the command touches the area; the rectangle it stores is replaced on the
    // next line. The clip is the area itself and not the bounds, so that neighbouring commands can
    // share it.
    if (!SDL_IntersectRect(&bounds, area, &clip)) return false;
    clip = *area;
    return own == nullptr || SDL_IntersectRect(own, area, &clip);
}

void Renderer::Present() { SDL_RenderPresent(_renderer.get()); }

SDL_Point Renderer::OutputSize() const
{
    // In pixels of the output, which may be more than the window's own units on a dense display.
    SDL_Point size{0, 0};
    SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
    return size;
}

SurfacePtr Renderer::ReadPixels() const
{
    const SDL_Point size = OutputSize();
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) return nullptr;
    // Reads what has been drawn so far; a failed read gives null and not a half-filled surface.
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) != 0) {
        return nullptr;
    }
    return surface;
}

SDL_Texture* Renderer::Resolve(const DrawSource& source)
{
    // The same order as RasterSize in FrameSignature: text, then stream, then sprite.
    if (source.text != nullptr) return TextTexture(*source.text);
    if (source.stream != nullptr) return StreamTexture(*source.stream);
    if (source.sprite != nullptr) {
        SpriteTextures* textures = SpriteTexture(*source.sprite, source.rasterWidth, source.rasterHeight, source.slice);
        return textures->texture.get();
    }
    return nullptr;
}

TexturePtr Renderer::MakeTexture(SDL_Surface* surface, SDL_ScaleMode scaleMode)
{
    // Passes a failed raster on as a null texture. The callers cache that too, so the raster is
    // not tried again while its entry lives.
    if (surface == nullptr) return nullptr;
    TexturePtr texture(SDL_CreateTextureFromSurface(_renderer.get(), surface));
    if (texture) {
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.get(), scaleMode);
        // Checked once when the texture is made, so that ApplyColor needs only a pointer
        // comparison for each draw.
        if (IsOpaque(*surface)) SDL_SetTextureUserData(texture.get(), &g_opaqueMark);
    }
    return texture;
}

Renderer::SpriteKey Renderer::KeyOf(const Sprite& sprite, int width, int height, NineSlice slice)
{
    // Such a sprite has one raster for all sizes: requests for 40 by 40 and 80 by 80 both get the
    // key 0 by 0 and share one texture.
    const bool fixed = sprite.HasFixedRaster() && slice.width == 0;
    return {sprite.id(), fixed ? 0 : width, fixed ? 0 : height, slice};
}

// Finds or makes the cached entry of a sprite at one raster size. The result is never null, but
// its texture may be. The pointer holds until the entry is released at the end of a Render; adding
// others does not move it. `keepRaster` has an effect only when the entry is made by this call.
Renderer::SpriteTextures* Renderer::SpriteTexture(const Sprite& sprite, int width, int height, NineSlice slice,
                                                  bool keepRaster)
{
    const SpriteKey key = KeyOf(sprite, width, height, slice);
    if (SpriteTextures* cached = _sprites.Find(key, _wholeFrames)) return cached;
    ++_stats.spriteRasterizations;
    SurfacePtr raster = RasterizeSprite(sprite, width, height, slice);
    const SDL_ScaleMode mode = sprite.IsPlaceholder() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SpriteTextures textures;
    textures.texture = MakeTexture(raster.get(), mode);
    // Comes after MakeTexture because it gives the raster away. The texture's format is what
    // StretchedCopy later needs.
    if (keepRaster && textures.texture) textures.raster = InTextureFormat(std::move(raster), textures.texture.get());
    return &_sprites.Insert(key, std::move(textures), _wholeFrames);
}

SDL_Texture* Renderer::TextTexture(const TextBlock& text)
{
    // Cached by settings and not by the block's id, so different blocks with equal settings share
    // a texture.
    if (TexturePtr* cached = _texts.Find(text.settings, _wholeFrames)) return cached->get();
    ++_stats.textRasterizations;
    SurfacePtr raster = RasterizeText(text);
    return _texts.Insert(text.settings, MakeTexture(raster.get(), SDL_ScaleModeLinear), _wholeFrames).get();
}

SDL_Texture* Renderer::StreamTexture(const RenderTexture& texture)
{
    StreamEntry& entry = _streams[texture.id()];
    if (!entry.texture) {
        entry.texture.reset(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                              texture.width(), texture.height()));
        if (!entry.texture) return nullptr;
        SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
        // Any version other than the current one forces the first upload. For version 0 the
        // unsigned value wraps to its maximum, which differs just as well.
        entry.version = texture.version() - 1;
    }
    if (entry.version != texture.version()) {
        // Runs only when the version moved, so a paused video costs no upload.
        SDL_UpdateTexture(entry.texture.get(), nullptr, texture.pixels().pixels.data(), texture.width() * 4);
        entry.version = texture.version();
    }
    entry.lastUsed = _wholeFrames;
    return entry.texture.get();
}

void Renderer::DrawQuad(const DrawCommand& command, const SDL_Rect* clip, const SDL_Rect* own)
{
    // Either shortcut returns true only when it has drawn the quad; false means nothing was drawn
    // and the next way is tried.
    if (DrawRotatedSprite(command, clip) || DrawStretchedSprite(command, own)) return;
    const bool picture = command.source.IsPicture();
    SDL_Texture* texture = picture ? Resolve(command.source) : nullptr;
    // A picture without a texture is skipped. Going on would paint its quad as a solid rectangle.
    if (picture && texture == nullptr) return;
    if (texture == nullptr) {
        FillSolid(command);
        return;
    }
    CopyTexture(texture, command);
}

// The surface that pixels can be written to directly, or null when the renderer is not a software
// one or the surface cannot take transformed drawing. Callers then fall back to SDL.
SDL_Surface* Renderer::SoftwareTarget() const
{
    if (!_software) return nullptr;
    SDL_Surface* target = _offscreen;
    if (target == nullptr) {
        SDL_Window* window = SDL_RenderGetWindow(_renderer.get());
        // The surface the software renderer draws the window's frames into.
        target = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
    }
    return target != nullptr && CanDrawTransformed(*target) ? target : nullptr;
}

bool Renderer::DrawRotatedSprite(const DrawCommand& command, const SDL_Rect* clip)
{
    const DrawSource& source = command.source;
    // Upright sprites are left to the other paths, and the angle is in degrees. The mirroring
    // needs no test, as the corners and uv are passed on whole.
    if (source.sprite == nullptr || std::fabs(Geometry(command).angle) < ANGLE_EPSILON) return false;
    SDL_Surface* target = SoftwareTarget();
    if (target == nullptr) return false;
    const Sprite& sprite = *source.sprite;
    const SpriteKey key = KeyOf(sprite, source.rasterWidth, source.rasterHeight, source.slice);
    PremultipliedPicture* picture = _rotatedSprites.Find(key, _wholeFrames);
    if (picture == nullptr) {
        ++_stats.spriteRasterizations;
        SurfacePtr raster = RasterizeSprite(sprite, source.rasterWidth, source.rasterHeight, source.slice);
        // A failed raster is stored as an empty picture, so it is not made again for each frame.
        picture = &_rotatedSprites.Insert(key, raster ? Premultiply(*raster) : PremultipliedPicture{}, _wholeFrames);
    }
    ++_stats.drawCalls;
    // What SDL was asked to draw must be in the pixels before they are drawn over.
    SDL_RenderFlush(_renderer.get());
    const SDL_Rect whole{0, 0, target->w, target->h};
    // This bypasses SDL, whose clip does not apply here, so the clip is passed along, or the whole
    // surface when there is none.
    DrawTransformed(*target, *picture, command.corners, command.uv, command.color, clip != nullptr ? *clip : whole);
    return true;
}

// Draws an upright, unmirrored sprite from a copy already stretched to its size on screen, so that
// SDL need not stretch it again each frame. Returns false when the picture needs no stretching,
// when a clip would change the result or when no copy is ready; CopyTexture then draws it.
bool Renderer::DrawStretchedSprite(const DrawCommand& command, const SDL_Rect* own)
{
    // NOTE: offscreen frames are screenshots, drawn now and then: a copy kept for
    // the next one would hold its raster's memory for a draw that may not come.
    if (_offscreen != nullptr) return false;
    const DrawSource& source = command.source;
    if (source.sprite == nullptr || source.sprite->IsPlaceholder()) return false;
    const QuadGeometry geometry = Geometry(command);
    if (std::fabs(geometry.angle) >= ANGLE_EPSILON || geometry.flip != SDL_FLIP_NONE) return false;
    const SDL_FRect& to = geometry.destination;
    // A vector sprite rasterised at 64 by 64 and shown at 80 by 80 will need its raster for
    // stretching, so it is kept when the entry is made. Fixed rasters are made again if
    // StretchedCopy asks for them.
    const bool stretchedVector = !source.sprite->HasFixedRaster() &&
                                 (std::fabs(to.w - static_cast<float>(source.rasterWidth)) > 1 ||
                                  std::fabs(to.h - static_cast<float>(source.rasterHeight)) > 1);
    SpriteTextures& entry =
        *SpriteTexture(*source.sprite, source.rasterWidth, source.rasterHeight, source.slice, stretchedVector);
    if (!entry.texture) return false;
    const SDL_Rect from = SourceRect(command.uv, entry.texture.get());
    // Within a pixel of its raster size CopyTexture draws the picture one to one, so a copy would
    // bring nothing.
    if (std::fabs(to.w - static_cast<float>(from.w)) <= 1 && std::fabs(to.h - static_cast<float>(from.h)) <= 1) {
        return false;
    }
    // Where SDL's software renderer puts a stretched picture: its rectangle cut to whole pixels.
    const SDL_Rect at{static_cast<int>(to.x), static_cast<int>(to.y), static_cast<int>(to.w), static_cast<int>(to.h)};
    if (at.w <= 0 || at.h <= 0) return false;
    // SDL stretches a picture that its clip rectangle cuts inside the target
    // from only the part that shows, which gives other pixels.
    const SDL_Point output = OutputSize();
    const bool inside = at.x >= 0 && at.y >= 0 && at.x + at.w <= output.x && at.y + at.h <= output.y;
    SDL_Rect cut{};
    // Only the command's own clip is tested. If the redraw area counted too, the same sprite could
    // get other pixels in a partial frame than in a whole one.
    if (inside && own != nullptr && (!SDL_IntersectRect(&at, own, &cut) || !SDL_RectEquals(&cut, &at))) return false;
    SDL_Texture* stretched = StretchedCopy(entry, source, from, {at.w, at.h});
    if (stretched == nullptr) return false;
    ApplyColor(stretched, command);
    ++_stats.drawCalls;
    SDL_RenderCopy(_renderer.get(), stretched, nullptr, &at);
    // ApplyColor may have switched blending off, and the turned and mesh paths do not set it
    // themselves.
    SDL_SetTextureBlendMode(stretched, SDL_BLENDMODE_BLEND);
    return true;
}

// Returns the sprite's copy for this source part and size, or null when it should be drawn the
// usual way. The first request only notes the size, the second makes the copy and later ones reuse
// it.
SDL_Texture* Renderer::StretchedCopy(SpriteTextures& entry, const DrawSource& source, SDL_Rect from, SDL_Point size)
{
    auto& stretches = entry.stretches;
    const auto found = std::find_if(stretches.begin(), stretches.end(), [&](const Stretch& stretch) {
        return SDL_RectEquals(&stretch.from, &from) && stretch.size.x == size.x && stretch.size.y == size.y;
    });
    if (found != stretches.end() && found->texture) return found->texture.get();
    if (found == stretches.end()) {
        // A size seen once may be an animation passing through: stretch it the usual way.
        if (stretches.size() == MAX_STRETCHES) stretches.erase(stretches.begin());
        stretches.push_back({from, size, nullptr});
        return nullptr;
    }
    // Missing when the entry was made without keeping its raster; it is made once here and then
    // serves all sizes of this entry.
    if (!entry.raster) {
        ++_stats.spriteRasterizations;
        entry.raster = InTextureFormat(
            RasterizeSprite(*source.sprite, source.rasterWidth, source.rasterHeight, source.slice), entry.texture.get());
    }
    if (!entry.raster) return nullptr;
    // Stretched in the texture's own format, as SDL stretches it.
    SurfacePtr stretched(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, entry.raster->format->format));
    // On failure the noted size stays without a texture, so the next request tries again.
    if (!stretched || SDL_SoftStretchLinear(entry.raster.get(), &from, stretched.get(), nullptr) != 0) return nullptr;
    found->texture = MakeTexture(stretched.get(), SDL_ScaleModeLinear);
    return found->texture.get();
}

// Sets tint and fade for one draw. Textures are cached and shared, so each draw has to set these
// anew, and the caller must restore blending afterwards because this may leave it off.
void Renderer::ApplyColor(SDL_Texture* texture, const DrawCommand& command)
{
    SDL_SetTextureColorMod(texture, command.color.r, command.color.g, command.color.b);
    SDL_SetTextureAlphaMod(texture, command.color.a);
    const bool covers = SDL_GetTextureUserData(texture) == &g_opaqueMark && command.color.a == 255;
    SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void Renderer::CopyTexture(SDL_Texture* texture, const DrawCommand& command)
{
    QuadGeometry geometry = Geometry(command);
    const SDL_Rect source = SourceRect(command.uv, texture);
    ++_stats.drawCalls;
    SDL_FRect& to = geometry.destination;
    if (std::fabs(geometry.angle) >= ANGLE_EPSILON || geometry.flip != SDL_FLIP_NONE) {
        SDL_SetTextureColorMod(texture, command.color.r, command.color.g, command.color.b);
        SDL_SetTextureAlphaMod(texture, command.color.a);
        // The null centre means the middle of the destination, the point Geometry computed the
        // rectangle around. The texture is expected to be in blending mode here.
        SDL_RenderCopyExF(_renderer.get(), texture, &source, &to, geometry.angle, nullptr, geometry.flip);
        return;
    }
    // An opaque picture drawn upright and unfaded covers what is under it: a plain copy, without blending.
    ApplyColor(texture, command);
    // A picture within a pixel of its raster size is drawn one to one: crisp, and
    // far cheaper than a scaled copy for the software renderer.
    if (std::fabs(to.w - static_cast<float>(source.w)) <= 1 && std::fabs(to.h - static_cast<float>(source.h)) <= 1) {
        // Half the size difference goes to each side before rounding: x 10.4 and width 100.6 for a
        // source 100 wide give 10.4 + 0.3, so the picture lands at x 11 with width 100.
        to = {std::round(to.x + (to.w - static_cast<float>(source.w)) / 2),
              std::round(to.y + (to.h - static_cast<float>(source.h)) / 2), static_cast<float>(source.w),
              static_cast<float>(source.h)};
    }
    SDL_RenderCopyF(_renderer.get(), texture, &source, &to);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

void Renderer::FillSolid(const DrawCommand& command)
{
    const QuadGeometry geometry = Geometry(command);
    const SDL_Color color = command.color;
    ++_stats.drawCalls;
    if (std::fabs(geometry.angle) < ANGLE_EPSILON) {
        // An opaque fill needs no blending (a plain memory fill in software).
        SDL_SetRenderDrawBlendMode(_renderer.get(), color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(_renderer.get(), color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(_renderer.get(), &geometry.destination);
        SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
        return;
    }
    const auto& c = command.corners;
    const SDL_Vertex vertices[4] = {{{c[0].x, c[0].y}, color, {0, 0}}, {{c[1].x, c[1].y}, color, {1, 0}},
                                    {{c[2].x, c[2].y}, color, {1, 1}}, {{c[3].x, c[3].y}, color, {0, 1}}};
    // Two triangles that share the diagonal from corner 0 to corner 2. Without a texture SDL uses
    // the renderer's draw blend mode, which is why it must rest at blending.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer.get(), nullptr, vertices, 4, indices, 6);
}

void Renderer::DrawBlur(const DrawCommand& command, const SDL_Rect* clip)
{
    const Rect bounds = BoundsOf(command.corners);
    const SDL_Point output = OutputSize();
    // Rounded outwards to cover each pixel touched: x from 10.3 to 20.6 gives 10 to 21, a width of
    // 11.
    SDL_Rect area{static_cast<int>(std::floor(bounds.x)), static_cast<int>(std::floor(bounds.y)), 0, 0};
    area.w = static_cast<int>(std::ceil(bounds.XMax())) - area.x;
    area.h = static_cast<int>(std::ceil(bounds.YMax())) - area.y;
    const SDL_Rect screen{0, 0, output.x, output.y};
    // Cut to the target and then to the clip before reading, so only pixels that will show are
    // read and blurred.
    if (!SDL_IntersectRect(&area, &screen, &area)) return;
    if (clip != nullptr && !SDL_IntersectRect(&area, clip, &area)) return;
    _blurPixels.resize(static_cast<std::size_t>(area.w) * static_cast<std::size_t>(area.h));
    // Reads back what the earlier commands have drawn, so a blur depends on its place in the list.
    if (SDL_RenderReadPixels(_renderer.get(), &area, SDL_PIXELFORMAT_ARGB8888, _blurPixels.data(), area.w * 4) != 0) {
        return;
    }
    BoxBlur(_blurPixels, area.w, area.h, static_cast<int>(std::lround(command.blurRadius)));
    SDL_Texture* texture = BlurTexture(area.w, area.h);
    if (texture == nullptr) return;
    // The shared texture may be larger than this area; only its top left part holds fresh pixels.
    const SDL_Rect source{0, 0, area.w, area.h};
    SDL_UpdateTexture(texture, &source, _blurPixels.data(), area.w * 4);
    SDL_SetTextureColorMod(texture, command.color.r, command.color.g, command.color.b);
    SDL_SetTextureAlphaMod(texture, command.color.a);
    ++_stats.drawCalls;
    SDL_RenderCopy(_renderer.get(), texture, &source, &area);
}

SDL_Texture* Renderer::BlurTexture(int width, int height)
{
    int haveWidth = 0;
    int haveHeight = 0;
    if (_blurTexture) SDL_QueryTexture(_blurTexture.get(), nullptr, nullptr, &haveWidth, &haveHeight);
    // The texture only ever grows, each side on its own: a need for 300 by 100 and then 200 by 150
    // leaves one of 300 by 150. Blurs of different sizes then share it without making a new one
    // each time.
    if (haveWidth >= width && haveHeight >= height) return _blurTexture.get();
    _blurTexture.reset(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                         std::max(width, haveWidth), std::max(height, haveHeight)));
    if (_blurTexture) SDL_SetTextureBlendMode(_blurTexture.get(), SDL_BLENDMODE_BLEND);
    return _blurTexture.get();
}

void Renderer::DrawMesh(const DrawCommand& command, const DrawList& list)
{
    const bool picture = command.source.IsPicture();
    SDL_Texture* texture = picture ? Resolve(command.source) : nullptr;
    if (picture && texture == nullptr) return;
    if (texture != nullptr) {
        // Cached textures keep the tint and fade of their last quad, which would otherwise colour
        // the mesh on top of its vertex colours.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    ++_stats.drawCalls;
    // Without indices SDL takes the vertices three by three as triangles, so `vertexCount` must be
    // a multiple of 3 and the range must lie inside the list's vertices.
    SDL_RenderGeometry(_renderer.get(), texture, &list.vertices()[static_cast<std::size_t>(command.firstVertex)],
                       command.vertexCount, nullptr, 0);
}

} // namespace brindo
