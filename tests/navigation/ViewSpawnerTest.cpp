// Views made from registered templates through the container.
#include "NavigationFixture.h"
#include "navigation/ViewSpawner.h"
#include "platform/di/DiContainer.h"
#include "platform/di/IInjectable.h"
#include "platform/resources/Resources.h"

namespace brindo::testing {
namespace {

class ShopPopup : public PopupController, public IInjectable {
public:
    // The id must match the one bound in the test, where it resolves to 25.
    void InjectFrom(DiContainer& container) override { clearPoint = container.Resolve<int>("ClearPoint"); }
    int clearPoint = 0;
    bool injectedBeforeCreation = false;

protected:
    void OnCreated() override
    {
        PopupController::OnCreated();
        // Zero is the value before injection, so a non-zero value here proves that InjectFrom ran
        // before this hook.
        injectedBeforeCreation = clearPoint != 0;
    }
};

TEST_F(NavigationTest, ViewsAreMadeFromTemplatesInjectedUnderTheirLayerAndDestroyedWhenReleased)
{
    // The key is the folder given to FromTemplates, a slash and the template name: "View" and
    // "ShopPopup" give "View/ShopPopup".
    Resources::RegisterTemplate("View/ShopPopup", [](Transform* parent) -> GameObject& {
        GameObject& root = GameObject::Create<RectTransform>("ShopPopup", parent);
        root.AddComponent<ShopPopup>();
        return root;
    });
    Open("Title");
    DiContainer container;
    container.Bind<int>().WithId("ClearPoint").FromValue(25);
    nav.SpawnAsync = ViewSpawner::FromTemplates(container, "View");
    nav.Despawn = ViewSpawner::Destroying();

    std::string error;
    // A failed spawn gives no view and an error naming the full path, and must leave the
    // navigation free for the next push.
    EXPECT_EQ(Open("PopupShop", &error), nullptr);
    EXPECT_EQ(error, "no view template at View/PopupShop");
    EXPECT_FALSE(nav.IsBusy());

    Outcome opened;
    // Name and template name differ on purpose here: the template is looked up by the second.
    Track(nav.PushAsync(Configuration::Builder()
                            .SetName("Shop")
                            .SetTemplateName("ShopPopup")
                            .SetLayer(ContentLayer::Popup)
                            .Build()),
          opened)
        .Forget();
    RunUntil(opened);
    auto* shop = dynamic_cast<ShopPopup*>(opened.view);
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->injectedBeforeCreation);
    EXPECT_EQ(shop->transform().parent(), nav.popupViewGroup);
    EXPECT_EQ(shop->Navigation, &nav);

    // The handle turns false once its object is destroyed, which the raw pointer could not tell.
    Handle<ShopPopup> handle(shop);
    Outcome closed;
    Track(nav.PopAsync(), closed).Forget();
    RunUntil(closed);
    // Leaves one frame after the pop for the destruction to take effect.
    Frames(1);
    EXPECT_FALSE(handle);
}

} // namespace
} // namespace brindo::testing
