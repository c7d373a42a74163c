// Canvas: the root of an interface tree drawn over the world in screen
// space. A root canvas fills the screen, scaled by its CanvasScaler (one
// unit is one pixel without a scaler), and draws its elements in hierarchy
// order, parents before children. A canvas nested in another draws as part
// of it, unless it has overrideSorting: then it is a layer of its own with
// its own sorting order. Higher sorting orders draw on top and take
// touches first.
#pragma once

#include "platform/core/Math.h"
#include "platform/engine/SceneChanges.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/render/DrawLayer.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace brindo {

class Graphic;

enum class RenderMode { ScreenSpaceOverlay };

// The group opacity, touch blocking and clip rectangle in force at an element.
struct ElementState {
    float alpha = 1;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;  // screen pixels

    // Whether a screen point is inside the clip rectangle (edges included), if there is one.
    [[nodiscard]] bool Shows(Vector2 point) const
    {
        return !clip || (point.x >= clip->x && point.x <= clip->XMax() && point.y >= clip->y && point.y <= clip->YMax());
    }
};

class Canvas : public UIBehaviour, public DrawLayer {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Tracked<int> sortingOrder{0};
    Tracked<bool> overrideSorting{false};

    [[nodiscard]] bool isRootCanvas() const;
    [[nodiscard]] Canvas& rootCanvas();
    // Screen pixels per canvas unit, from the root canvas's scaler.
    [[nodiscard]] float scaleFactor() const;
    // Whether this canvas is drawn as a layer of its own (a root, or nested with overrideSorting).
    [[nodiscard]] bool DrawsOwnLayer() const;

    // Fits a root canvas to the screen and lays out its whole tree.
    void UpdateLayout();
    // Visits the enabled graphics of this layer in drawing order (nested layers are left out).
    void Walk(const std::function<void(Graphic&, const ElementState&)>& visit);
    // The topmost of them at a screen point that `hits` takes, or null: the walk goes
    // the other way, from the top down, stops at the first taken and skips what is clipped away from the point.
    Graphic* TopmostAt(Vector2 point, const std::function<bool(Graphic&, const ElementState&)>& hits);

    // The canvases drawn as layers, in drawing order.
    [[nodiscard]] static std::vector<Canvas*> LayersInDrawingOrder();

    [[nodiscard]] int SortingOrder() const override;
    void AppendTo(DrawList& list) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Fits a root canvas to the screen once per frame, after the updates and tweens, and
    // lays out its whole tree again when an object changed its parent since the last time.
    void LateUpdate() override;

private:
    void FitToScreen();
    // The state in force at this canvas's object: none for a root, the groups and masks above a nested one.
    [[nodiscard]] ElementState StartState();

    // GameObject::ParentChanges() when the tree was last laid out whole.
    std::uint64_t _laidOutAtParentChanges = 0;
};

} // namespace brindo
