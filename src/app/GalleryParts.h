// The Gallery's building blocks: a titled card and a left-aligned label.
#pragma once

#include "platform/core/Math.h"

#include <string>

namespace brindo {

class RectTransform;
class Text;
class Transform;

namespace GalleryParts {

// A titled card at a vertical band of its 1080 × 1920 parent (top and height in reference pixels).
RectTransform& Section(Transform& parent, const std::string& title, float top, float height, float width = 1020);
Text& Label(Transform& parent, const std::string& name, const std::string& text, Vector2 anchor, Vector2 size,
            int fontSize = 30);

} // namespace GalleryParts
} // namespace brindo
