/*
 * Builds a row of star cells from the template on first use and shows a rating by switching their
 * check marks.
 */
#include "ui/RatingBarController.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutElement.h"

namespace brindo {
namespace {

constexpr int CELL_CAPACITY = 5;
constexpr float MIN_CELL_SIZE_SQUARED = 1e-10f;

} // namespace

void RatingBarController::Init()
{
    // Without a template the flag stays down, so a later call can still build the cells.
    if (_isInit || !_cellPrefab) return;
    _isInit = true;
    _cells.reserve(CELL_CAPACITY);
    _checkMarks.reserve(CELL_CAPACITY);
    for (int i = 0; i < _numOfStar; ++i) {
        GameObject& cell = _cellPrefab->Instantiate(&transform());
        cell.transform().SetLocalScale({1, 1, 1});
        cell.transform().SetLocalPosition({});
        cell.transform().SetLocalRotation(0);
        _cells.emplace_back(cell);
        Transform* mark = cell.transform().Find(_checkMarkName);
        if (mark != nullptr) mark->gameObject().SetActive(false);
        // A cell without a mark still gets an empty handle, so that index i stays cell i.
        _checkMarks.emplace_back(mark != nullptr ? &mark->gameObject() : nullptr);
        auto* element = cell.GetComponent<LayoutElement>();
        if (element != nullptr && cellSize.x * cellSize.x + cellSize.y * cellSize.y >= MIN_CELL_SIZE_SQUARED) {
            element->preferredWidth = cellSize.x;
            element->preferredHeight = cellSize.y;
        }
    }
}

void RatingBarController::SetValue(int value)
{
    Init();
    for (std::size_t i = 0; i < _checkMarks.size(); ++i) {
        // Of five marks, 3 shows marks 0 to 2; 0 or less hides all, 5 or more shows all.
        if (GameObject* mark = _checkMarks[i].Get()) mark->SetActive(static_cast<int>(i) < value);
    }
}

} // namespace brindo
