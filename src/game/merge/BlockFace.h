// BlockFace: the picture of a numbered block with its number written on it,
// shared by the board's blocks and the next-number previews. The picture is
// "Number/Number_<number>"; the number is Ink on the light faces and Ivory
// on the dark ones.
#pragma once

namespace brindo {

class GameObject;
class SpriteRenderer;
class TextRenderer;

struct BlockFace {
    SpriteRenderer* picture = nullptr;
    TextRenderer* number = nullptr;

    // Adds the picture to the object and the number on a child of it.
    static BlockFace Build(GameObject& object);

    void Show(int value) const;
    // The number is drawn just above the picture.
    void SetSortingOrder(int order) const;
    void SetAlpha(float alpha) const;
};

} // namespace brindo
