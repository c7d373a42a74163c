#include "ui/ToggleArray.h"

#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <cassert>

namespace brindo {

void ToggleArray::Start()
{
    for (std::size_t i = 0; i < _toggleArr.size(); ++i) {
        Toggle* toggle = _toggleArr[i].Get();
        if (toggle == nullptr) continue;
        toggle->onValueChanged.AddListener([self = Handle<ToggleArray>(this), i](bool isOn) {
            if (ToggleArray* array = self.Get()) array->OnToggleChanged(i, isOn);
        });
    }
}

void ToggleArray::OnDisable() { DropSubscribers(); }

void ToggleArray::OnDestroy()
{
    for (Stream& stream : _streams) stream.subject.OnCompleted();
}

ToggleArray::Stream& ToggleArray::StreamAt(std::size_t index)
{
    if (_streams.size() < _toggleArr.size()) _streams.resize(_toggleArr.size());
    assert(index < _streams.size() && "no toggle at this index");
    return _streams[index];
}

Observable<bool> ToggleArray::ToggleStateObservable(int index)
{
    return StreamAt(static_cast<std::size_t>(index)).subject.AsObservable();
}

void ToggleArray::SetState(int index)
{
    for (std::size_t i = 0; i < _toggleArr.size(); ++i) {
        const bool chosen = static_cast<int>(i) == index;
        Colour(i, chosen);
        if (Toggle* toggle = _toggleArr[i].Get()) toggle->SetIsOn(chosen);
    }
}

void ToggleArray::SetContentText(const std::vector<std::string>& texts)
{
    for (std::size_t i = 0; i < texts.size() && i < _toggleTextArr.size(); ++i) {
        if (Text* text = _toggleTextArr[i].Get()) text->text = texts[i];
    }
}

void ToggleArray::SetSubscribeEvent(std::function<void(bool)> action)
{
    SetSubscribeEventAsIndex([action = std::move(action)](bool isOn, int) { action(isOn); });
}

void ToggleArray::SetSubscribeEventAsIndex(std::function<void(bool, int)> action)
{
    DropSubscribers();
    for (std::size_t i = 0; i < _toggleArr.size(); ++i) {
        _subscriptions.push_back(StreamAt(i).subject.AsObservable().Subscribe(
            [action, index = static_cast<int>(i)](bool isOn) { action(isOn, index); }));
    }
}

void ToggleArray::OnToggleChanged(std::size_t index, bool isOn)
{
    Stream& stream = StreamAt(index);
    if (stream.last == isOn) return;
    stream.last = isOn;
    Colour(index, isOn);
    stream.subject.OnNext(isOn);
}

void ToggleArray::Colour(std::size_t index, bool selected) const
{
    if (index >= _toggleTextArr.size()) return;
    if (Text* text = _toggleTextArr[index].Get()) text->color = selected ? _selectTextColor : _deselectTextColor;
}

void ToggleArray::DropSubscribers()
{
    _subscriptions.clear();
    for (Stream& stream : _streams) stream.subject = Subject<bool>();
}

} // namespace brindo
