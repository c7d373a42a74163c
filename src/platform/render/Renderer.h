// Renderer: executes draw lists on an SDL renderer (a window's, or a
// software one drawing into a surface) and keeps the textures that sprites
// and texts were rasterised into, by sprite and size and by text settings.
// On a software target it draws rotated sprites itself, straight into the
// target's pixels (SDL would rotate them through temporary surfaces), and
// keeps a sprite drawn upright at another size than its raster as a copy
// stretched to that size once it is drawn there a second time (SDL would
// stretch it again every frame, the same way); in a window only, where
// frames follow each other.
#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/SdlPointers.h"
#include "platform/render/RasterCache.h"
#include "platform/render/TransformedPicture.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace brindo {

struct RenderStats {
    long frames = 0;
    long spriteRasterizations = 0;
    long textRasterizations = 0;
    long drawCalls = 0;
};

class Renderer {
public:
    // Textures unused for this many whole frames are released.
    static constexpr long KEEP_UNUSED_FRAMES = 120;

    // `offscreen`: the surface a software renderer draws into, when it is not a window's.
    explicit Renderer(RendererPtr renderer, SDL_Surface* offscreen = nullptr);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    // Clears the target to the background and draws the list (nothing is
    // presented); with an area, only that area: the rest keeps the last frame's pixels.
    void Render(const DrawList& list, Color background, const SDL_Rect* area = nullptr);
    void Present();

    [[nodiscard]] SDL_Renderer* sdl() const { return _renderer.get(); }
    [[nodiscard]] const RenderStats& stats() const { return _stats; }
    [[nodiscard]] SDL_Point OutputSize() const;
    // A copy of the target's pixels (ARGB8888); null when they cannot be read.
    [[nodiscard]] SurfacePtr ReadPixels() const;
    [[nodiscard]] std::size_t CachedTextureCount() const
    {
        return _sprites.size() + _texts.size() + _rotatedSprites.size();
    }

private:
    struct SpriteKey {
        std::uint64_t sprite;
        int width;
        int height;
        NineSlice slice;
        friend bool operator==(SpriteKey, SpriteKey) = default;
    };
    struct SpriteKeyHash {
        std::size_t operator()(SpriteKey key) const;
    };
    // A part of a sprite's raster stretched to a size it is drawn at; no texture while it was seen once.
    struct Stretch {
        SDL_Rect from;
        SDL_Point size;
        TexturePtr texture;
    };
    struct SpriteTextures {
        TexturePtr texture;
        // The raster in the texture's format, kept once the sprite is drawn stretched.
        SurfacePtr raster;
        std::vector<Stretch> stretches;  // oldest first
    };
    // Stretched sizes kept (or seen) for one raster: a few, so that a picture
    // whose size animates costs no more than a few copies.
    static constexpr std::size_t MAX_STRETCHES = 4;

    void Clear(Color background, const SDL_Rect* area);
    // Where the command may draw, within `area` when there is one; null for anywhere; false for nowhere.
    bool ClipFor(const DrawCommand& command, const DrawList& list, const SDL_Rect* area, SDL_Rect& clip) const;
    SDL_Texture* Resolve(const DrawSource& source);
    [[nodiscard]] static SpriteKey KeyOf(const Sprite& sprite, int width, int height, NineSlice slice);
    // With `keepRaster`, a new entry keeps its raster for stretched copies.
    SpriteTextures* SpriteTexture(const Sprite& sprite, int width, int height, NineSlice slice, bool keepRaster = false);
    SDL_Texture* TextTexture(const TextBlock& text);
    // The render texture's streaming texture, its pixels uploaded when they changed.
    SDL_Texture* StreamTexture(const RenderTexture& texture);
    TexturePtr MakeTexture(SDL_Surface* surface, SDL_ScaleMode scaleMode);
    // `clip`: where it may draw; `own`: the command's own clip rectangle, if any.
    void DrawQuad(const DrawCommand& command, const SDL_Rect* clip, const SDL_Rect* own);
    // The pixels a software renderer draws into, when DrawTransformed can draw there; else null.
    [[nodiscard]] SDL_Surface* SoftwareTarget() const;
    // Draws a rotated sprite into the software target; false (nothing drawn) when it is not one.
    bool DrawRotatedSprite(const DrawCommand& command, const SDL_Rect* clip);
    void DrawMesh(const DrawCommand& command, const DrawList& list);
    void FillSolid(const DrawCommand& command);
    // Reads back the pixels under the quad, blurs them and draws them over themselves, tinted.
    void DrawBlur(const DrawCommand& command, const SDL_Rect* clip);
    [[nodiscard]] SDL_Texture* BlurTexture(int width, int height);

    // Draws an upright sprite drawn at another size than its raster from its stretched copy,
    // where that gives the pixels SDL's stretch gives; false (nothing drawn) otherwise.
    bool DrawStretchedSprite(const DrawCommand& command, const SDL_Rect* own);
    // The entry's copy of `from` stretched to `size`, made when it is asked for a second time; else null.
    SDL_Texture* StretchedCopy(SpriteTextures& entry, const DrawSource& source, SDL_Rect from, SDL_Point size);

    // Applies the quad's colour and draws its texture, one to one when it is drawn at its own size.
    void CopyTexture(SDL_Texture* texture, const DrawCommand& command);
    // Applies the quad's colour; an opaque picture drawn unfaded is copied without blending.
    static void ApplyColor(SDL_Texture* texture, const DrawCommand& command);

    RendererPtr _renderer;
    SDL_Surface* _offscreen;
    bool _software = false;
    RasterCache<SpriteKey, SpriteTextures, SpriteKeyHash> _sprites;
    RasterCache<TextSettings, TexturePtr, TextSettingsHash> _texts;
    RasterCache<SpriteKey, PremultipliedPicture, SpriteKeyHash> _rotatedSprites;
    struct StreamEntry {
        TexturePtr texture;
        // The version of the render texture's pixels last uploaded.
        std::uint64_t version = 0;
        long lastUsed = 0;
    };
    std::unordered_map<std::uint64_t, StreamEntry> _streams;
    TexturePtr _blurTexture;
    std::vector<std::uint32_t> _blurPixels;
    RenderStats _stats;
    long _wholeFrames = 0;
};

} // namespace brindo
