// EngineExtensionUI: the extension operations over interface objects:
// canvases and canvas positions, showing and hiding canvas groups, colours
// and alpha of graphics, rect-transform shortcuts, event-trigger listeners
// and interface hit tests. Kept apart from EngineExtension.h so code that
// does not touch the interface does not include it.
#pragma once

#include "platform/core/Math.h"
#include "platform/ui/EventTrigger.h"

#include <functional>
#include <string_view>

namespace brindo {

class Camera;
class Canvas;
class CanvasGroup;
class GameObject;
class Graphic;
class RectTransform;
class SpriteRenderer;
class Template;
class Transform;

namespace EngineExtension {

// --- Canvases ---------------------------------------------------------------

// The outermost canvas at or above the rectangle, or null.
[[nodiscard]] Canvas* GetCanvas(const RectTransform& rect);
// Where a world point seen by `camera` lies on the canvas, relative to the
// canvas's pivot in canvas units: an anchored position for an element
// anchored at the canvas's pivot.
[[nodiscard]] Vector2 WorldToCanvasPosition(const Canvas& canvas, Vector3 world, const Camera& camera);
// The size of the outermost canvas at or above the rectangle, or zero.
[[nodiscard]] Vector2 GetCanvasSize(const RectTransform& rect);

// --- Groups and colours -----------------------------------------------------

// Invisible and letting touches through / visible and catching them.
void Hide(CanvasGroup& group);
void Show(CanvasGroup& group);
// Sets the colour from "RRGGBB" or "RRGGBBAA"; a bad code is an ArgumentException.
void ChangeColorToHex(Graphic& graphic, std::string_view code);
// Keeps the colour, replaces its alpha (images and texts are graphics).
void SetAlpha(Graphic& graphic, float alpha);
void SetAlpha(SpriteRenderer& renderer, float alpha);

// --- Rect transforms --------------------------------------------------------

RectTransform& SetAnchoredPositionX(RectTransform& rect, float x);
RectTransform& SetAnchoredPositionY(RectTransform& rect, float y);
RectTransform& SetSizeDeltaX(RectTransform& rect, float x);
RectTransform& SetSizeDeltaY(RectTransform& rect, float y);

// A new instance of the template under the parent, at the model's world
// position and with the model's size: a copy of an element made from that
// template, moved elsewhere in the tree (a flying icon over a popup, say).
// The template's root must be a RectTransform.
RectTransform& InstantiateRectTransform(const Template& source, const RectTransform& model, Transform& parent);

// --- Touches ----------------------------------------------------------------

// Adds a listener to the trigger's entry of this type (the entry is made when missing).
UIEventListenerId AddTrigger(EventTrigger& trigger, EventTriggerType type,
                             std::function<void(PointerEventData&)> callback);
// The topmost interface element under the screen position is the target
// (false without an event system).
[[nodiscard]] bool IsUIHit(Vector2 screenPosition, const GameObject& target);
// Any interface element under the screen position is the target, covered or not.
[[nodiscard]] bool IsUIHitForThrough(Vector2 screenPosition, const GameObject& target);

} // namespace EngineExtension
} // namespace brindo
