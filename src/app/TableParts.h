// TableParts: what the development tables share — the match's bindings
// (clock, score model, haptics), the game camera and the status line.
#pragma once

#include "platform/di/Installer.h"

namespace brindo {

class MMVibrationHelper;
class RectTransform;
class Text;
class Transform;

// The bindings of one match: the driver's settings, the clock, the score model and haptics.
class TableInstaller final : public Installer {
public:
    explicit TableInstaller(MMVibrationHelper& haptics) : _haptics(haptics) {}

    void InstallBindings() override;

private:
    MMVibrationHelper& _haptics;
};

void CreateTableCamera();
MMVibrationHelper& CreateTableHaptics(Transform& root);
// A screen-filling rectangle on the table's canvas, under `root`.
RectTransform& CreateTableScreen(Transform& root);
// The dark plate along the top of the screen and its text.
Text& CreateTableStatusLine(RectTransform& screen);

} // namespace brindo
