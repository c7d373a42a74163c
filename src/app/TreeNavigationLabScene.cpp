// TreeNavigationLab: the lab's pages and popup, its tree navigator and the status banner.
#include "app/TreeNavigationLabScene.h"

#include "app/NavigationLabParts.h"
#include "apphelpers/Palette.h"
#include "navigation/InitSceneController.h"
#include "navigation/NavigationException.h"
#include "navigation/PageController.h"
#include "navigation/PopupController.h"
#include "navigation/SceneController.h"
#include "navigation/TreeNavigation.h"
#include "navigation/ViewSpawner.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/render/Sprites.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

#include <functional>
#include <string>
#include <vector>

namespace brindo {
namespace {

using Parts = NavigationLabParts;

// Prefix of the template names: RegisterTemplates registers under it and the spawner is given the
// same folder, so both have to use this constant.
constexpr const char* VIEW_FOLDER = "TreeNavigationLab";
// Each of these names is at once the view's name, its template's name and the key by which
// ActionsOf picks the buttons.
constexpr const char* HOME = "HomePage";
constexpr const char* SHOP = "ShopPage";
constexpr const char* BAG = "BagPage";
constexpr const char* OFFER = "OfferPopup";
constexpr int NAVIGATOR_ORDER = 5;
constexpr float FIRST_BUTTON_Y = 380;
constexpr float BUTTON_STEP = 160;

TreeNavigation& Navigator() { return TreeNavigation::Instance(); }

Configuration Page(const char* name) { return Configuration::Builder().SetName(name, TemplateNaming::SameAsName).Build(); }

// Differs from Page in naming the Popup layer; the template is again found by the view's own name.
Configuration Leaf(const char* name)
{
    return Configuration::Builder().SetName(name, TemplateNaming::SameAsName).SetLayer(ContentLayer::Popup).Build();
}

// Over the pages: the branches entered, the top view and the last refusal.
class TreeStatus : public Component {
public:
    // BuildStatus sets both texts right after adding the component. LateUpdate writes to history
    // without a test, so adding the component elsewhere means setting them too.
    Text* history = nullptr;
    Text* refusal = nullptr;

    // Reads the navigator afresh every frame, so no request has to tell the banner that the tree
    // has changed.
    void LateUpdate() override
    {
        // Navigator() asks for the instance outright, so its existence is tested first.
        if (!TreeNavigation::HasInstance()) return;
        const TreeNavigation& navigation = Navigator();
        std::string line = "Branches:";
        for (const std::string& name : navigation.GetTree().BranchHistory) line += " " + name;
        history->text = line + "   Top: " + navigation.GetTopMostViewName();
    }
};

// Runs a request; a refusal is shown in the banner instead of reaching the log of unobserved failures.
Task<> Request(Task<> request)
{
    try {
        // The task is a by-value parameter and so lives in this coroutine's frame during the wait.
        // Exceptions other than NavigationException pass on to whoever holds the returned task.
        co_await std::move(request);
    } catch (const NavigationException& refused) {
        // The banner is searched for at the moment of the refusal and may be missing. Its text
        // stays until another refusal replaces it.
        if (auto* status = GameObject::FindObjectOfType<TreeStatus>()) status->refusal->text = std::string("Refused: ") + refused.what();
    }
}

// Drops the view pointer that an opening request yields, so that the request fits Request and
// Send, which take tasks without a result. An exception passes through to Request.
template <typename T>
Task<> Opening(Task<T*> request)
{
    co_await std::move(request);
}

// Starts a request and returns at once, as button handlers are plain functions that cannot await.
// Going through Request brings a refusal to the banner even though nobody waits for the result.
void Send(Task<> request) { Request(std::move(request)).Forget(); }

void BuildStatus(TreeNavigation& navigation)
{
    // The banner hangs in the navigator's own service group and not in a page, so opening and
    // closing pages does not rebuild it.
    Transform& group = *navigation.ServiceViewGroup();
    Image& banner = UIFactory::CreateImage("TreeStatus", group, Sprites::Load("UI/toast"));
    banner.type = ImageType::Sliced;
    // Lets taps pass through the banner to what lies beneath it.
    banner.raycastTarget = false;
    banner.rectTransform().Place({0.5f, 0}, {1000, 150}, {0, 120});
    auto& status = banner.gameObject().AddComponent<TreeStatus>();
    status.history = &Parts::Caption(banner.transform(), "History", "", 34, Color::White());
    status.history->rectTransform().Place({0.5f, 1}, {940, 60}, {0, -18});
    status.refusal = &Parts::Caption(banner.transform(), "Refusal", "No request refused yet", 30, Palette::MUSTARD);
    status.refusal->rectTransform().Place({0.5f, 0}, {940, 56}, {0, 16});
}

struct LabAction {
    const char* name;
    const char* label;
    std::function<void()> click;
    // Entries that leave out the fourth value get this sprite.
    const char* sprite = "UI/btn_primary";
};

void EnterBranch(const char* page) { Send(Opening(Navigator().PushBranchAsync(Page(page), false))); }
void OpenOffer() { Send(Opening(Navigator().PushLeafAsync(Leaf(OFFER)))); }

// Home returns early with its own three buttons, as the root has nothing to go back to. Shop and
// any other name, in this lab Bag, fall through and get Back and Home appended.
std::vector<LabAction> ActionsOf(const std::string& page)
{
    if (page == HOME) {
        return {{"ShopButton", "Enter Shop", [] { EnterBranch(SHOP); }},
                {"BagButton", "Enter Bag", [] { EnterBranch(BAG); }},
                {"OfferButton", "Offer over Home", &OpenOffer, "UI/btn_secondary"}};
    }
    std::vector<LabAction> actions;
    if (page == SHOP) {
        actions = {{"OfferButton", "Open offer", &OpenOffer},
                   {"TwiceButton", "Two offers at once", [] {
                        // Send does not wait, so the second request goes out while the first may
                        // still be running. If the navigator refuses one of them, the banner tells
                        // why.
                        OpenOffer();
                        OpenOffer();
                    }, "UI/btn_secondary"},
                   {"BagButton", "Enter Bag", [] { EnterBranch(BAG); }}};
    } else {
        // Bag reaches Shop in two ways, by ChangeBranch and by PushBranchAsync, whose effects on
        // the branch history can be compared in the banner.
        actions = {{"ChangeButton", "Change branch to Shop", [] { Send(Opening(Navigator().ChangeBranch(Page(SHOP)))); }},
                   {"ShopButton", "Enter Shop", [] { EnterBranch(SHOP); }}};
    }
    actions.push_back({"BackButton", "Back", [] { Send(Navigator().PopAsync()); }, "UI/btn_secondary"});
    actions.push_back({"HomeButton", "Home", [] { Send(Opening(Navigator().GoBackRoot())); }, "UI/btn_secondary"});
    return actions;
}

// A lab page: its heading and a column of the buttons of its branch.
class TreeLabPage : public PageController {
protected:
    void OnCreated() override
    {
        PageController::OnCreated();
        // One class serves the three pages and tells them apart by the object's name, so that name
        // has to stay the view's name: an unknown one would get Bag's buttons.
        const std::string own = name();
        Transform& root = transform();
        Parts::Caption(root, "Heading", own, 64, Palette::TEAL).rectTransform().Place({0.5f, 1}, {1000, 120}, {0, -160});
        const std::string line = own == HOME ? "The root branch" : "A branch over the root";
        Parts::Caption(root, "Branch", line, 38, Palette::INK).rectTransform().Place({0.5f, 1}, {1000, 70}, {0, -260});
        // Buttons run downwards in list order. Shop has five, at 380, 220, 60, -100 and -260; a
        // sixth would land at -420.
        float y = FIRST_BUTTON_Y;
        for (LabAction& action : ActionsOf(own)) {
            // The handler can be moved out because ActionsOf returned a fresh list that is dropped
            // after the loop.
            Parts::LabButton(root, action.name, action.label, {0, y}, std::move(action.click), action.sprite);
            y -= BUTTON_STEP;
        }
    }
};

// The offer: a leaf of the branch it was opened in, closed by its button or the back key.
class OfferPopup : public PopupController {
protected:
    void OnCreated() override
    {
        PopupController::OnCreated();
        // The frame built by Parts::DialogFrame has to contain "Card" with "Title" and "Explain"
        // below it; the lookups are dereferenced untested, so renaming one of them there must be
        // matched in this method.
        Transform& card = *transform().Find("Card");
        card.Find("Title")->gameObject().GetComponent<Text>()->text = "Offer";
        card.Find("Explain")->gameObject().GetComponent<Text>()->text = "A popup over its branch's page.";
        // Capturing this ties the handler to the popup, and the button is a child of the popup's
        // card.
        Parts::LabButton(card, "CloseButton", "Close", {0, -160}, [this] { OnClickClose(); });
    }
};

void RegisterTemplates()
{
    const std::string folder = std::string(VIEW_FOLDER) + "/";
    const struct {
        const char* name;
        Color background;
    } pages[] = {{HOME, Palette::CREAM}, {SHOP, Palette::SAND}, {BAG, Palette::MIST}};
    for (const auto& page : pages) {
        // The registered function is called long after this loop has ended, so it captures copies
        // of the name and colour and not the array entry.
        const std::string name = page.name;
        const Color background = page.background;
        Resources::RegisterTemplate(folder + name, [name, background](Transform* parent) -> GameObject& {
            GameObject& root = GameObject::Create<RectTransform>(name, parent);
            root.GetComponent<RectTransform>()->Stretch();
            // Goes in before the page component, whose OnCreated adds the heading and the buttons
            // as later children.
            UIFactory::CreateImage("Background", root.transform(), nullptr, background).rectTransform().Stretch();
            root.AddComponent<TreeLabPage>();
            return root;
        });
    }
    // The popup shares the common dialog frame; OfferPopup then fills in its texts and adds the
    // close button.
    Resources::RegisterTemplate(folder + OFFER, [](Transform* parent) -> GameObject& {
        GameObject& root = Parts::DialogFrame(parent, OFFER);
        root.AddComponent<OfferPopup>();
        return root;
    });
}

// The lab's own navigator on its own canvas, kept across scene changes.
void UseTreeNavigator()
{
    // BuildLab calls this each time the scene is built. The navigator and its banner outlast the
    // scene, so a second visit uses the existing ones instead of stacking another canvas.
    if (TreeNavigation::HasInstance()) return;
    // Static, so that the container handed to the spawner is still there after this function
    // returns.
    static DiContainer container;
    GameObject& host = UIFactory::CreateCanvas("TreeNavigation", NAVIGATOR_ORDER);
    auto& navigation = host.AddComponent<TreeNavigation>();
    navigation.BuildLayers();
    // Both spawner functions are set before BuildLab goes on to the scene controller, whose
    // FinishTransition opens the first page through them.
    navigation.SpawnAsync = ViewSpawner::FromTemplates(container, VIEW_FOLDER);
    navigation.Despawn = ViewSpawner::Destroying();
    BuildStatus(navigation);
}

// Opened directly, the lab roots its tree at Home.
class TreeLabSceneController : public SceneController {
public:
    // Sent like a button's request, so a refused root shows in the banner and does not hold up the
    // transition.
    void FinishTransition() override { Send(Opening(Navigator().PushRootAsync(Page(HOME)))); }
};

void BuildLab()
{
    Parts::CreateCamera();
    // Comes before the scene controller is added, as that controller needs Navigator() to have an
    // instance.
    UseTreeNavigator();
    GameObject& root = GameObject::Create(TreeNavigationLabScene::NAME);
    root.AddComponent<TreeLabSceneController>();
    root.AddComponent<InitSceneController>();
}

} // namespace

void TreeNavigationLabScene::Register(SceneManager& scenes)
{
    // Templates go in first, so the views can be found by the time the scene manager builds the
    // lab.
    RegisterTemplates();
    scenes.Register(NAME, &BuildLab);
}

} // namespace brindo
