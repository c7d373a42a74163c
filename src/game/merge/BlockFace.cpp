/*
 * Builds a block's picture with a number on a child object, then updates both together through the
 * two pointers it holds. Build must come first, as the other methods use those pointers unchecked.
 */
#include "game/merge/BlockFace.h"

#include "apphelpers/DataHelper.h"
#include "apphelpers/Palette.h"
#include "game/rules/GameDefine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"

#include <string>

namespace brindo {
namespace {

constexpr float CELL_FILL = 0.96f;

// Font height in world units: one to four digits fit the centre of a one-cell face.
float FontSizeFor(int value)
{
    const std::size_t digits = std::to_string(value).size();
    // For example, 64 gets 0.42, 128 gets 0.34 and 1024 gets 0.27.
    return digits <= 2 ? 0.42f : digits == 3 ? 0.34f : 0.27f;
}

} // namespace

BlockFace BlockFace::Build(GameObject& object)
{
    BlockFace face;
    face.picture = &object.AddComponent<SpriteRenderer>();
    face.picture->size = Vector2{CELL_FILL, CELL_FILL};
    GameObject& text = GameObject::Create("Number", &object.transform());
    face.number = &text.AddComponent<TextRenderer>();
    return face;
}

void BlockFace::Show(int value) const
{
    picture->sprite = DataHelper::GetNumberSprite(value);
    number->text = std::to_string(value);
    number->fontSize = FontSizeFor(value);
    // 32 is the first dark face; MAX_BLOCK_NUMBER itself counts as light again.
    const bool darkFace = value >= 32 && value < GameDefine::MAX_BLOCK_NUMBER;
    // Taking over the picture's alpha keeps a half-faded block's number from turning opaque when
    // its value changes.
    const float alpha = picture->color.a;
    number->color = (darkFace ? Palette::IVORY : Palette::INK).WithAlpha(alpha);
}

void BlockFace::SetSortingOrder(int order) const
{
    picture->sortingOrder = order;
    // Each face takes up two orders, so faces meant to overlap need orders at least 2 apart.
    number->sortingOrder = order + 1;
}

void BlockFace::SetAlpha(float alpha) const
{
    picture->color.a = alpha;
    number->color.a = alpha;
}

} // namespace brindo
