/*
 * Opens the building menu by type name and reads the live objects back: which buttons show, the
 * title, the opacity of the info button and the vertical position. The expectations rest on the
 * fixture world, which supplies the building levels, a running pizza upgrade and an announced
 * group war. One menu object on the HUD serves all types, so opening another building has to
 * replace what the previous one showed. The menu also redraws when the town model changes while it
 * is open.
 */
#include "support/TownPageFixture.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "town/BuildingMenu.h"
#include "town/BuildingUpgradePage.h"
#include "ui/GameController.h"
#include "ui/HeadUpDisplayController.h"

namespace {

using vorlApp::town::BuildingMenu;

class BuildingMenuTest : public worldtest::TownPageTest {
protected:
    BuildingMenuTest() { World(); }

    BuildingMenu& Menu()
    {
        auto* hud = scene::ui::HeadUpDisplayController::Current();
        // The component is missing if there is no current HUD, if its menu reference is empty or
        // if the object lacks the component. In each case the throw below fails the test with a
        // clear text instead of a null dereference.
        auto* menu = hud && hud->buildingMenu.Get() ? hud->buildingMenu->GetComponent<BuildingMenu>() : nullptr;
        if (!menu)
            throw std::logic_error("the HUD has no building menu");
        return *menu;
    }

    std::vector<std::string> ShownButtons()
    {
        std::vector<std::string> shown;
        // The result follows the order of this list, so expected vectors must name BtnInfo first.
        // A new button has to be added here before the tests can notice it.
        for (const char* name : {"BtnInfo", "BtnBarracks", "BtnDefense", "BtnTraining", "BtnOutpost", "BtnGroup"})
            if (Shown(Child(Menu(), std::string("Buttons/") + name)))
                shown.emplace_back(name);
        return shown;
    }

    float InfoAlpha() { return Child<engine::Image>(Menu(), "Buttons/BtnInfo")->GetColor().a; }
};

TEST_F(BuildingMenuTest, EachTypeShowsItsOwnButtonsBesideTheInfoButton)
{
    struct Case {
        const char* type;
        std::vector<std::string> buttons;
    };
    const Case cases[] = {
        {"barracks", {"BtnInfo", "BtnBarracks"}},
        {"defense", {"BtnInfo", "BtnDefense"}},
        {"gym", {"BtnInfo", "BtnTraining"}},
        {"schnaps", {"BtnInfo", "BtnOutpost"}},
        {"beer", {"BtnInfo", "BtnOutpost"}},
        {"lawyer", {"BtnInfo", "BtnGroup"}},
        {"main", {"BtnInfo"}},
        {"pizza", {"BtnInfo"}},
    };
    // The menu is not hidden between cases, so a button left over from the previous type, such as
    // BtnBarracks after the switch to "defense", makes the comparison fail.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        BuildingMenu::Open(c.type);
        EXPECT_TRUE(Menu().GetGameObject().ActiveSelf());
        EXPECT_EQ(ShownButtons(), c.buttons);
    }
    // The title and the type checked from here on belong to the last case of the loop; a case
    // added after the pizza would change them.
    EXPECT_EQ(TextOf(Child<engine::Text>(Menu(), "Title")), "Pizzeria (Level 2)");
    scene::ui::HeadUpDisplayController::Current()->HideBuildingMenu();
    EXPECT_FALSE(Menu().GetGameObject().ActiveSelf());
    EXPECT_EQ(Menu().Type(), "pizza") << "kept for the next show";
}

TEST_F(BuildingMenuTest, TheInfoButtonIsFaintWhileTheBuildingCannotBeUpgradedAndStillOpensThePage)
{
    BuildingMenu::Open("main");
    EXPECT_FLOAT_EQ(InfoAlpha(), 1);
    BuildingMenu::Open("pizza");
    EXPECT_FLOAT_EQ(InfoAlpha(), 0.5f) << "its upgrade runs";

    // The lower opacity is a hint and not a lock: the press must still lead to the page of the
    // same building.
    Child<engine::Button>(Menu(), "Buttons/BtnInfo")->Press();
    Frames(1);
    auto* page = dynamic_cast<vorlApp::town::BuildingUpgradePage*>(scene::ui::Window::GetInstance()->Current());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->type, "pizza");

    // The menu follows the town: the pizza's upgrade finished.
    BuildingMenu::Open("pizza");
    EXPECT_FALSE(scene::ui::Window::IsVisible()) << "opening the menu closes the window";
    // Both edits are needed for a finished upgrade: the job leaves "next" and the level goes from
    // 2 to 3. The menu is not opened again, so the new title and full opacity come from the model
    // change.
    Replace<vorlApp::models::Town>("town", [](engine::Json& town) {
        town["next"] = engine::Json::object();
        town["buildings"]["pizza"]["level"] = 3;
    });
    EXPECT_EQ(TextOf(Child<engine::Text>(Menu(), "Title")), "Pizzeria (Level 3)");
    EXPECT_FLOAT_EQ(InfoAlpha(), 1);
}

TEST_F(BuildingMenuTest, AnUnknownBuildingIsLoggedAndTheMenuStays)
{
    BuildingMenu::Open("casino");
    EXPECT_TRUE(log.Contains("the town has no building \"casino\""));
    // A valid type afterwards shows that the failed call left the menu usable.
    BuildingMenu::Open("gym");
    EXPECT_EQ(ShownButtons(), (std::vector<std::string>{"BtnInfo", "BtnTraining"}));
}

TEST_F(BuildingMenuTest, TheMenuMovesDownWhileAGroupWarShowsOnTheHud)
{
    auto& object = engine::GameObject::Create("GameController");
    // The object stays inactive until groupWarCountdown is set, so its activation below finds the
    // field filled.
    object.SetActive(false);
    auto& root = object.AddComponent<scene::GameController>();
    auto& countdown = engine::GameObject::Create("GwCountdown", &object);
    countdown.SetActive(false);
    root.groupWarCountdown = &countdown;
    object.SetActive(true);
    auto anchoredY = [this] { return Menu().GetGameObject().GetComponent<engine::RectTransform>()->AnchoredPosition().y; };

    // The fixture world announces a group war: the scene root shows its countdown.
    BuildingMenu::Open("main");
    ASSERT_TRUE(countdown.ActiveSelf());
    EXPECT_FLOAT_EQ(anchoredY(), BuildingMenu::Y_WITH_GROUP_WAR);
    // Switching the countdown by hand does not move the menu here; DoPositioning is called after
    // each switch. Going back and forth lands on the same two constants, so shifts must not add
    // up.
    countdown.SetActive(false);
    Menu().DoPositioning();
    EXPECT_FLOAT_EQ(anchoredY(), BuildingMenu::Y_DEFAULT);
    countdown.SetActive(true);
    Menu().DoPositioning();
    EXPECT_FLOAT_EQ(anchoredY(), BuildingMenu::Y_WITH_GROUP_WAR);
    countdown.SetActive(false);
    Menu().DoPositioning();
    EXPECT_FLOAT_EQ(anchoredY(), BuildingMenu::Y_DEFAULT);
}

} // namespace
