/*
 * Builds a draw list from the scene at the end of each frame, compares it with the one last
 * presented, and renders all of it, only the changed areas, or nothing. Build refills the one list
 * kept here, which RenderNow shares.
 */
#include "platform/render/DrawSystem.h"

#include "platform/render/Camera.h"
#include "platform/render/DrawLayer.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"

namespace brindo {

DrawSystem::DrawSystem(Renderer& renderer, DrawSchedule schedule) : _renderer(renderer), _schedule(schedule) {}

void DrawSystem::OnFrame(FramePhase phase)
{
    if (phase != FramePhase::EndOfFrame || _schedule != DrawSchedule::EveryFrame) return;
    const Color background = Build(_list);
    const FrameDifference difference = _presented.Compare(_list, background);
    if (difference.change == FrameChange::None) {
        ++_unchangedFrames;
        return;
    }
    if (difference.change == FrameChange::Area) {
        ++_partialFrames;
        for (const SDL_Rect& area : difference.areas) _renderer.Render(_list, background, &area);
    } else {
        _renderer.Render(_list, background);
    }
    _renderer.Present();
    // Recorded only when presented, so that the next comparison is with what the window shows.
    _presented.Record(_list, background);
}

Color DrawSystem::Build(DrawList& list)
{
    list.Reset(Screen::width(), Screen::height());
    Color background = DEFAULT_BACKGROUND;
    // Without a world camera the sprites are skipped, but the layers are still drawn over the
    // default background.
    if (const Camera* camera = Camera::FindWithTag(Camera::GAME_CAMERA_TAG)) {
        background = camera->backgroundColor;
        for (const SpriteRenderer* sprite : SpriteRenderer::InDrawingOrder()) sprite->AppendTo(list, *camera);
    }
    for (DrawLayer* layer : DrawLayer::InDrawingOrder()) layer->AppendTo(list);
    return background;
}

void DrawSystem::RenderNow()
{
    const Color background = Build(_list);
    // _presented stays as it was, since nothing is presented here.
    _renderer.Render(_list, background);
}

} // namespace brindo
