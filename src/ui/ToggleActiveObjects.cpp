/*
 * Hands the toggle's value to two lists of objects, giving one the value and the other its
 * opposite.
 */
#include "ui/ToggleActiveObjects.h"

#include "platform/engine/GameObject.h"
#include "ui/ToggleBinding.h"

namespace brindo {
namespace {

void ShowAll(const std::vector<Handle<GameObject>>& objects, bool show)
{
    for (const Handle<GameObject>& handle : objects) {
        if (GameObject* object = handle.Get()) object->SetActive(show);
    }
}

} // namespace

void ToggleActiveObjects::Start() { FollowToggle(GetComponent<Toggle>(), *this, &ToggleActiveObjects::ManuallyActive); }

void ToggleActiveObjects::ManuallyActive(bool isOn)
{
    ShowAll(activeObjAtIsOff, !isOn);
    // Written last, so an object in both lists follows this one.
    ShowAll(activeObjAtIsOn, isOn);
}

} // namespace brindo
