// TournamentPopupLayout: the tournament popup's template — a card with one button
// per tournament of the test flow; a button's caption starts with the
// tournament's name.
#pragma once

namespace brindo {

class GameObject;
class Transform;

class TournamentPopupLayout {
public:
    static GameObject& Build(Transform* parent);
};

} // namespace brindo
