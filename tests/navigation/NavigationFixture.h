// Test support for the navigators: a navigator with its layers, views made
// one frame after they are asked for, and a journal of their life cycle.
#pragma once
#include "TestEngine.h"
#include "platform/core/Debug.h"
#include "navigation/PageController.h"
#include "navigation/PopupController.h"
#include "navigation/SingleNavigation.h"
#include "platform/engine/GameObject.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/ui/RectTransform.h"
#include "toolkit/Log.h"
#include <stdexcept>
#include <string>
#include <vector>

namespace brindo::testing {

// The static sits inside an inline function, so all test sources of one program share a single
// journal. It outlives each test, which is why NavigatorTest clears it at the start.
inline std::vector<std::string>& Journal()
{
    static std::vector<std::string> journal;
    return journal;
}

// Writes "<object name>:<step>" for every step a navigator drives.
template <typename Base>
class JournalView : public Base {
public:
    bool failPrepare = false;
    // The result is set before the pop starts, so that it is in place when whoever waits for the
    // popup resumes. The pop is not awaited: the caller must run frames until it has ended.
    void Close(DialogResult result)
        requires std::is_base_of_v<PopupController, Base>
    {
        this->SetResult(result);
        this->Navigation->PopAsync(true, TransitionType::None).Forget();
    }

protected:
    void Note(const std::string& step) { Journal().push_back(this->name() + ":" + step); }
    Task<> OnPrepareAsync(Parameters& parameters) override
    {
        // The step is noted before the failure, so a broken page still shows "prepare" in the
        // journal. This method is not a coroutine: the exception leaves the call itself, not the
        // awaiting of its task.
        Note("prepare");
        if (failPrepare) throw std::runtime_error("prepare failed");
        return Base::OnPrepareAsync(parameters);
    }
    void OnPush(Parameters& parameters) override { Note("push"), Base::OnPush(parameters); }
    void OnPop() override { Note("pop"), Base::OnPop(); }
    void OnPopComplete() override { Note("popComplete"), Base::OnPopComplete(); }
    // The comma expression notes the step and returns the base's task. The entry therefore marks
    // the moment of the call, not the end of the animation.
    Task<> OnShowAsync() override { return Note("show"), Base::OnShowAsync(); }
    Task<> OnHideAsync() override { return Note("hide"), Base::OnHideAsync(); }
    void OnForeground(const std::string& from) override { Note("foreground<" + from); }
    void OnBackground(const std::string& by) override { Note("background>" + by); }
    void OnTransitionComplete() override { Note("transitionComplete"); }
    void OnTeardown() override { Note("teardown"), Base::OnTeardown(); }
};

using TestPage = JournalView<PageController>;
using TestPopup = JournalView<PopupController>;
using TestSystem = JournalView<SystemDialogController>;

// Collects the warnings logged while it lives.
class WarningLog {
public:
    // The listener captures this object's address, which is why copying is deleted. The type of a
    // message is ignored; the log level set below does the filtering.
    WarningLog()
        : _listener(Debug::Listen([this](const std::string& message, const std::string&, LogType) {
              lines.push_back(message);
          }))
    {
        Log::SetLevel(Log::LogLevel::Warning);
    }
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;
    ~WarningLog() { Log::SetLevel(Log::LogLevel::None); }

    std::vector<std::string> lines;

private:
    DebugListener _listener;
};

// Filled in by Track through a reference, so it must stay in place until `done` is true. `done` is
// also set after a failure, and then `error` holds the text and `view` stays null.
struct Outcome {
    bool done = false;
    std::string error;
    ViewController* view = nullptr;
};

// Turns a failing task into text, so that a test can examine the failure after running frames. The
// task is taken by value and so lives in the coroutine's frame across suspensions.
inline Task<> Track(Task<> task, Outcome& outcome)
{
    try {
        co_await std::move(task);
    } catch (const std::exception& failure) {
        outcome.error = failure.what();
    }
    outcome.done = true;
}

inline Task<> Track(Task<ViewController*> task, Outcome& outcome)
{
    try {
        outcome.view = co_await std::move(task);
    } catch (const std::exception& failure) {
        outcome.error = failure.what();
    }
    outcome.done = true;
}

// Makes a view one frame after it is asked for: "Popup..." names are popups,
// "System..." system dialogs, "Broken..." pages whose preparation fails.
inline Task<ViewController*> SpawnTestView(std::string name, Transform* parent)
{
    // The coroutine suspends here before it uses the name, so the name has to be a copy: a
    // reference could outlive the caller's string.
    co_await NextFrame();
    GameObject& object = GameObject::Create<RectTransform>(name, parent);
    if (name.starts_with("Popup")) co_return &object.AddComponent<TestPopup>();
    if (name.starts_with("System")) co_return &object.AddComponent<TestSystem>();
    auto& page = object.AddComponent<TestPage>();
    // Set before the view is handed to the navigator, which can only prepare it afterwards.
    page.failPrepare = name.starts_with("Broken");
    co_return &page;
}

// A navigator of the given kind with its layers and the test views' handlers.
template <typename Navigator>
class NavigatorTest : public EngineTest {
protected:
    NavigatorTest()
    {
        // `nav` is already built by its member initializer when this body runs, so only its layers
        // and handlers remain to be set.
        Journal().clear();
        nav.BuildLayers();
        nav.SpawnAsync = [](const std::string& name, Transform* parent) { return SpawnTestView(name, parent); };
        nav.Despawn = [](GameObject& instance) { GameObject::Destroy(instance); };
        Frames(1);
    }

    static Configuration Request(const std::string& name, TransitionType transition = TransitionType::None)
    {
        // Uses the same prefixes as SpawnTestView, so that the layer asked for and the kind of
        // view made agree. "Broken" names fall through to the page layer.
        const ContentLayer layer = name.starts_with("Popup")    ? ContentLayer::Popup
                                   : name.starts_with("System") ? ContentLayer::System
                                                                : ContentLayer::Page;
        return Configuration::Builder()
            .SetName(name, TemplateNaming::SameAsName)
            .SetLayer(layer)
            .SetTransitionType(transition)
            .Build();
    }

    // Runs the request until it has ended; its failure text, if any, in `error`.
    template <typename Request>
    ViewController* Run(Request request, std::string* error = nullptr)
    {
        Outcome outcome;
        Track(std::move(request), outcome).Forget();
        RunUntil(outcome);
        // With an `error` pointer the caller judges the text, which is empty on success. Without
        // one, a failure of the request fails the test.
        if (error != nullptr) {
            *error = outcome.error;
        } else {
            EXPECT_EQ(outcome.error, "");
        }
        return outcome.view;
    }

    // Stops after `limit` frames so that a request that never ends fails the test and does not
    // hang it. ASSERT_TRUE needs a function returning void, hence the separate method.
    void RunUntil(const Outcome& outcome, int limit = 100)
    {
        for (int i = 0; i < limit && !outcome.done; ++i) Frames(1);
        ASSERT_TRUE(outcome.done);
    }

    // Leaves an empty journal, so the next look shows only the steps that came later.
    std::vector<std::string> TakeJournal() { return std::exchange(Journal(), {}); }

    Navigator& nav = GameObject::Create<RectTransform>("Navigator").AddComponent<Navigator>();
};

class NavigationTest : public NavigatorTest<SingleNavigation> {
protected:
    // Pushes and runs frames until the push has ended; the failure text, if any, in `error`.
    ViewController* Open(const std::string& name, std::string* error = nullptr)
    {
        return Run(nav.PushAsync(Request(name)), error);
    }

    std::vector<std::string> StackNames() const
    {
        std::vector<std::string> names;
        for (const auto& record : nav.ViewStack()) names.push_back(record.Name);
        return names;
    }
};

} // namespace brindo::testing
