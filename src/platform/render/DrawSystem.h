// DrawSystem: draws the scene at the end of every frame (or only when asked,
// for headless runs): world sprites through the camera tagged "GameCamera"
// over its background colour, then the draw layers (interface canvases)
// in sorting order. A frame whose draw list is the one last presented (nothing
// moved, faded or changed its picture) is neither drawn nor presented; one
// that changes small areas redraws only those.
#pragma once

#include "platform/engine/Engine.h"
#include "platform/render/DrawList.h"
#include "platform/render/FrameSignature.h"
#include "platform/render/Renderer.h"

namespace brindo {

enum class DrawSchedule { EveryFrame, OnRequest };

class DrawSystem : public FrameSystem {
public:
    static constexpr Color DEFAULT_BACKGROUND = Color::Black();

    DrawSystem(Renderer& renderer, DrawSchedule schedule);

    void OnFrame(FramePhase phase) override;

    // Builds the current scene's draw list into `list`, sized to the screen;
    // returns the background colour.
    static Color Build(DrawList& list);
    // Builds and renders a frame now, without presenting it.
    void RenderNow();
    // Makes the next frame draw and present in full (the window was uncovered or resized).
    void Invalidate() { _presented.Clear(); }
    // Frames that were not drawn because they would have looked like the one before.
    [[nodiscard]] long unchangedFrames() const { return _unchangedFrames; }
    // Frames that redrew only the area that changed.
    [[nodiscard]] long partialFrames() const { return _partialFrames; }

private:
    Renderer& _renderer;
    DrawSchedule _schedule;
    DrawList _list;
    FrameSignature _presented;
    long _unchangedFrames = 0;
    long _partialFrames = 0;
};

} // namespace brindo
