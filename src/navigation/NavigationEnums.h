// The small enumerations of view navigation: which layer a view lives on,
// what covers the screen while a navigation step runs, and how a dialog ended.
// Their values are stored as integers and stay stable.
#pragma once

namespace brindo {

enum class ContentLayer { Page = 0, Popup = 1, System = 2, Custom = 3 };

enum class TransitionType { None = 0, Fade = 1, Page = 2 };

enum class DialogResult { Close = 0, Ok = 1, Cancel = 2, Other1 = 3 };

} // namespace brindo
