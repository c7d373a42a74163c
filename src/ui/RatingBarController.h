// RatingBarController: a row of stars made from a cell template; a value
// shows the check marks of the first cells and hides the rest. The cells
// are made once, on the first Init or SetValue.
#pragma once

#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/resources/Template.h"

#include <optional>
#include <string>
#include <vector>

namespace brindo {

class RatingBarController : public Component {
public:
    std::optional<Template> _cellPrefab;
    // The name of the check-mark object inside a cell.
    std::string _checkMarkName;
    int _numOfStar = 5;
    // The preferred size given to a cell's layout element; zero keeps the template's size.
    Vector2 cellSize;

    [[nodiscard]] bool isInit() const { return _isInit; }
    // Makes the cells (once; later calls do nothing).
    void Init();
    // Shows the check marks of cells 0 … value − 1 and hides the rest.
    void SetValue(int value);

private:
    bool _isInit = false;
    std::vector<Handle<GameObject>> _cells;
    std::vector<Handle<GameObject>> _checkMarks;
};

} // namespace brindo
