/*
 * Lays out screen-space canvases and walks their trees for drawing and hit testing. Enabled
 * canvases sit in a shared list, from which LayersInDrawingOrder picks and sorts those that form a
 * layer. Both walks call Enter on each object to fold its groups and masks into an ElementState
 * handed down to the children; WalkObject goes in drawing order and TopmostObjectAt in the
 * reverse. A root canvas is refitted to the screen every LateUpdate, while the whole tree is laid
 * out again only after a parent change.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/GameObject.h"
#include "platform/render/DrawList.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ComponentCast.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <span>

namespace brindo {
namespace {

std::vector<Canvas*>& Enabled()
{
    // Holds plain pointers without ownership: OnEnable adds a canvas and OnDisable must take it
    // out before it goes away.
    static std::vector<Canvas*> canvases;
    return canvases;
}

std::optional<Rect> Intersect(const std::optional<Rect>& clip, Rect rect)
{
    if (!clip) return rect;
    const float left = std::max(clip->x, rect.x);
    const float bottom = std::max(clip->y, rect.y);
    const float right = std::min(clip->XMax(), rect.XMax());
    const float top = std::min(clip->YMax(), rect.YMax());
    // A clip spanning x 0 to 100 and a rect spanning 80 to 150 leave 80 to 100, width 20. Against
    // 150 to 200 the difference is -50, which is raised to 0 so that a rect never gets a negative
    // size.
    return Rect{left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

// The object's components after its transform, which comes first and is never a group, mask, canvas or graphic.
std::span<const std::unique_ptr<Component>> AfterTransform(const GameObject& object)
{
    // Needs at least the transform in the list; subspan(1) on an empty span is undefined.
    return std::span(object.components()).subspan(1);
}

// Applies the groups and masks on one object to the state; false when the
// object starts a nested layer of its own.
bool Enter(GameObject& object, ElementState& state, const Canvas* walkRoot)
{
    for (const auto& component : AfterTransform(object)) {
        Component* raw = component.get();
        if (!raw->enabled()) continue;
        const auto [group, mask, canvas] = ComponentCasts<CanvasGroup, RectMask2D, Canvas>(raw);
        if (group != nullptr) {
            // Under an inherited alpha of 0.5, a group of 0.5 gives 0.25, or 0.5 if it ignores its
            // parents. The clip is left alone either way, so masks above still cut such a group.
            state.alpha = group->ignoreParentGroups ? group->alpha : state.alpha * group->alpha;
            state.blocksRaycasts = (group->ignoreParentGroups || state.blocksRaycasts) && group->blocksRaycasts;
        } else if (mask != nullptr) {
            if (auto* rect = ComponentCast<RectTransform>(&object.transform())) {
                state.clip = Intersect(state.clip, rect->WorldRect());
            }
        } else if (canvas != nullptr) {
            // The canvas the walk began at is let through, otherwise a layer would stop at its own
            // root object.
            if (canvas != walkRoot && canvas->DrawsOwnLayer()) return false;
        }
    }
    return true;
}

void WalkObject(GameObject& object, ElementState state, const Canvas* walkRoot,
                const std::function<void(Graphic&, const ElementState&)>& visit)
{
    // The state is a copy, so what Enter changes here reaches the children but not the siblings.
    if (!object.activeInHierarchy() || !Enter(object, state, walkRoot)) return;
    for (const auto& component : AfterTransform(object)) {
        if (auto* graphic = ComponentCast<Graphic>(component.get()); graphic != nullptr && graphic->enabled()) {
            visit(*graphic, state);
        }
    }
    const auto& children = object.children();
    for (std::size_t i = 0; i < children.size(); ++i) WalkObject(*children[i], state, walkRoot, visit);
}

// A clip only narrows further down the tree: nothing under an object clipped away from the point is there.
Graphic* TopmostObjectAt(GameObject& object, ElementState state, const Canvas* walkRoot, Vector2 point,
                         const std::function<bool(Graphic&, const ElementState&)>& hits)
{
    if (!object.activeInHierarchy() || !Enter(object, state, walkRoot) || !state.Shows(point)) return nullptr;
    const auto& children = object.children();
    // Later siblings draw over earlier ones and children over their parent, so the last child is
    // asked first and the object's own graphics come after all its children.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (Graphic* found = TopmostObjectAt(**child, state, walkRoot, point, hits)) return found;
    }
    const auto components = AfterTransform(object);
    for (auto component = components.rbegin(); component != components.rend(); ++component) {
        auto* graphic = ComponentCast<Graphic>(component->get());
        if (graphic != nullptr && graphic->enabled() && hits(*graphic, state)) return graphic;
    }
    return nullptr;
}

// The state that the groups and masks above `object` put in force.
ElementState InheritedState(GameObject& object)
{
    std::vector<GameObject*> ancestors;
    for (GameObject* parent = object.parent(); parent != nullptr; parent = parent->parent()) ancestors.push_back(parent);
    ElementState state;
    // Applied from the top down, because a group that ignores its parents replaces what has been
    // gathered so far.
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) Enter(**it, state, nullptr);
    return state;
}

} // namespace

bool Canvas::isRootCanvas() const
{
    const GameObject* parent = gameObject().parent();
    return parent == nullptr || parent->GetComponentInParent<Canvas>() == nullptr;
}

Canvas& Canvas::rootCanvas()
{
    Canvas* root = this;
    // Does not stop at the first canvas found: the last one met on the way up is the root.
    for (GameObject* object = gameObject().parent(); object != nullptr; object = object->parent()) {
        if (auto* canvas = object->GetComponent<Canvas>()) root = canvas;
    }
    return *root;
}

float Canvas::scaleFactor() const
{
    const Canvas& root = const_cast<Canvas*>(this)->rootCanvas();
    const auto* scaler = root.GetComponent<CanvasScaler>();
    return scaler != nullptr ? scaler->ScaleFactorFor(Screen::size()) : 1.0f;
}

bool Canvas::DrawsOwnLayer() const { return overrideSorting || isRootCanvas(); }

int Canvas::SortingOrder() const { return sortingOrder; }

void Canvas::Awake()
{
    UpdateLayout();
}

void Canvas::OnEnable()
{
    Enabled().push_back(this);
    RegisterLayer();
}

void Canvas::OnDisable()
{
    std::erase(Enabled(), this);
    UnregisterLayer();
}

void Canvas::LateUpdate()
{
    if (!isRootCanvas()) return;
    // Every setter lays out what it changes; only a new parent leaves a rect stale.
    FitToScreen();
    // The counter covers all objects, so a parent change in another tree also causes one full
    // layout here.
    if (_laidOutAtParentChanges == GameObject::ParentChanges()) return;
    rectTransform().ForceUpdateLayout();
    _laidOutAtParentChanges = GameObject::ParentChanges();
}

void Canvas::FitToScreen()
{
    RectTransform& rect = rectTransform();
    const Vector2 screen = Screen::size();
    const float scale = scaleFactor();
    // The comparisons keep an unchanged screen from setting off a new layout every frame, since
    // these setters lay out what they change.
    if (rect.anchorMin() != Vector2{} || rect.anchorMax() != Vector2{}) rect.SetAnchors({}, {});
    if (rect.pivot() != Vector2{0.5f, 0.5f}) rect.SetPivot({0.5f, 0.5f});
    // On a 1920 by 1080 screen with scale 2 the size becomes 960 by 540 units, which the local
    // scale of 2 below brings back to the full screen, centred at (960, 540).
    if (rect.sizeDelta() != screen / scale) rect.SetSizeDelta(screen / scale);
    rect.SetLocalScale({scale, scale, 1});
    rect.SetLocalRotation(0);
    rect.SetPosition(Vector3(screen * 0.5f));
}

void Canvas::UpdateLayout()
{
    // Fitting comes first so the tree is laid out against the new root size.
    if (isRootCanvas()) FitToScreen();
    rectTransform().ForceUpdateLayout();
    _laidOutAtParentChanges = GameObject::ParentChanges();
}

ElementState Canvas::StartState() { return isRootCanvas() ? ElementState{} : InheritedState(gameObject()); }

void Canvas::Walk(const std::function<void(Graphic&, const ElementState&)>& visit)
{
    if (isActiveAndEnabled()) WalkObject(gameObject(), StartState(), this, visit);
}

Graphic* Canvas::TopmostAt(Vector2 point, const std::function<bool(Graphic&, const ElementState&)>& hits)
{
    return isActiveAndEnabled() ? TopmostObjectAt(gameObject(), StartState(), this, point, hits) : nullptr;
}

std::vector<Canvas*> Canvas::LayersInDrawingOrder()
{
    std::vector<Canvas*> layers;
    for (Canvas* canvas : Enabled()) {
        if (canvas->DrawsOwnLayer()) layers.push_back(canvas);
    }
    // The sort is stable, so canvases with equal sorting orders keep the order in which they were
    // enabled.
    std::stable_sort(layers.begin(), layers.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    return layers;
}

void Canvas::AppendTo(DrawList& list)
{
    // A nested canvas without its own layer is already visited by the walk of the layer around it;
    // drawing it here would draw it twice.
    if (!DrawsOwnLayer()) return;
    const float pixelsPerUnit = scaleFactor();
    const auto* scaler = rootCanvas().GetComponent<CanvasScaler>();
    const float referencePixelsPerUnit =
        scaler != nullptr ? scaler->referencePixelsPerUnit : CanvasScaler::DEFAULT_REFERENCE_PIXELS_PER_UNIT;
    Walk([&](Graphic& graphic, const ElementState& state) {
        graphic.AppendTo({list, state.alpha, list.Clip(state.clip), pixelsPerUnit, referencePixelsPerUnit});
    });
}

} // namespace brindo
