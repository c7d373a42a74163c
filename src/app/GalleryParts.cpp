/*
 * Builds titled cards and text labels in one shared style, handing back the created element so
 * that the caller can fill or adjust it.
 */
#include "app/GalleryParts.h"

#include "apphelpers/Palette.h"
#include "platform/render/Sprites.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

namespace brindo::GalleryParts {

RectTransform& Section(Transform& parent, const std::string& title, float top, float height, float width)
{
    Image& card = UIFactory::CreateImage(title, parent, Sprites::Load("UI/panel"));
    card.type = ImageType::Sliced;
    RectTransform& rect = card.rectTransform();
    // The distance from the parent's top edge is given as a positive number and negated here: a
    // top of 300 becomes an offset of -300 from the top centre.
    rect.Place({0.5f, 1}, {width, height}, {0, -top});
    Text& label = UIFactory::CreateText("Title", rect, title, 34);
    label.color = Palette::TEAL;
    label.fontStyle = FontStyle::Bold;
    label.rectTransform().Place({0, 1}, {600, 50}, {40, -18});
    return rect;
}

Text& Label(Transform& parent, const std::string& name, const std::string& text, Vector2 anchor, Vector2 size,
            int fontSize)
{
    Text& label = UIFactory::CreateText(name, parent, text, fontSize);
    label.color = Palette::INK;
    label.alignment = TextAnchor::MiddleLeft;
    label.rectTransform().Place(anchor, size);
    return label;
}

} // namespace brindo::GalleryParts
