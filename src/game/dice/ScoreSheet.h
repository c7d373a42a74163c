// ScoreSheet: builds the score sheet's interface with its art — two lines
// of seven rows across the top of the screen, each a row picture with its
// score button below, plus the tooltips, badges, judgement words and flying
// texts — and wires every scene-set field of the rows and the controller.
#pragma once

namespace brindo {

class RectTransform;
class SectionController;
class Transform;

class ScoreSheet {
public:
    // Creates the sheet as the top part of `uiParent` (a full-screen interface
    // rectangle). `scoreTarget` is where the flying score texts go (the score
    // display); null makes them settle where they are. Call
    // SectionController::Init before the first roll.
    static SectionController& Build(RectTransform& uiParent, Transform* scoreTarget);
};

} // namespace brindo
