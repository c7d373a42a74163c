// ResultPopupLayout: the result popup's template — a centred card over a
// dimmed screen with the score lines (score, upper bonus, Yatzy bonus, time
// left, time bonus) that slide in one after another, the counted total, the
// best scores of today, this week and all time with their new-record marks,
// and the submit button with its countdown ring ("SubmitButton").
#pragma once

namespace brindo {

class GameObject;
class Transform;

class ResultPopupLayout {
public:
    static GameObject& Build(Transform* parent);
};

} // namespace brindo
