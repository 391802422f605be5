/*
 * Exercises the layer that shows one fullscreen window at a time, chosen by tag. The fixture
 * builds a layer with two tagged child windows, and the tests switch between them, hide them and
 * ask for tags or classes that do not fit. After each step they compare the layer's active tag,
 * the windows' active state and the sounds counted by the base fixture.
 */
#include "ui/windows/FullscreenWindowController.h"

#include <gtest/gtest.h>

#include "support/CapturedLog.h"

#include "ui/windows/WindowFixture.h"

namespace {

using scene::ui::FullscreenWindow;
using scene::ui::FullscreenWindowController;
using Sounds = std::map<std::string, int>;

// Adds no behaviour: it gives the typed Show a class to ask for, and TYPE_NAME is the name that
// appears in the error text.
class QuestsWindow final : public FullscreenWindow {
public:
    static constexpr const char* TYPE_NAME = "QuestsWindow";
};

class FullscreenLayer : public uitest::WindowTest {
protected:
    FullscreenLayer()
    {
        auto& object = engine::GameObject::Create("Fullscreen");
        // The layer and both windows start inactive, so what a test finds active was opened by
        // Show.
        object.SetActive(false);
        layer = &object.AddComponent<FullscreenWindowController>();
        for (const char* tag : {"training", "quests"}) {
            auto& child = engine::GameObject::Create(tag, &object);
            child.SetTag(tag);
            child.SetActive(false);
            // The cast gives both branches one type. Only "quests" gets the subclass, which leaves
            // "training" as the window of the wrong class.
            windows[tag] = std::string_view(tag) == "quests" ? static_cast<FullscreenWindow*>(&child.AddComponent<QuestsWindow>())
                                                              : &child.AddComponent<FullscreenWindow>();
        }
        // Drops any sounds from the set-up, so each test counts from an empty map.
        Heard();
    }

    bool Open(const char* tag) const { return windows.at(tag)->GetGameObject().ActiveSelf(); }

    FullscreenWindowController* layer = nullptr;
    std::map<std::string, FullscreenWindow*> windows;
};

TEST_F(FullscreenLayer, SwitchingWindowsClosesTheFirstWithOneSound)
{
    layer->Show("training");
    EXPECT_TRUE(layer->IsVisible());
    EXPECT_TRUE(Open("training"));
    EXPECT_EQ(layer->activeTag(), "training");
    // Opening the first window is silent, so the single "windowClose" counted after the switch
    // belongs to the switch.
    EXPECT_EQ(Heard(), Sounds{});

    QuestsWindow* shown = nullptr;
    layer->Show<QuestsWindow>("quests", [&](QuestsWindow& w) { shown = &w; });
    EXPECT_EQ(shown, windows["quests"]);
    EXPECT_FALSE(Open("training"));
    EXPECT_TRUE(Open("quests"));
    EXPECT_EQ(layer->activeTag(), "quests");
    EXPECT_EQ(Heard(), (Sounds{{"windowClose", 1}}));

    layer->Hide();
    EXPECT_FALSE(layer->IsVisible());
    EXPECT_EQ(layer->activeTag(), "");
    EXPECT_FALSE(Open("quests"));
}

TEST_F(FullscreenLayer, AnUnknownTagChangesNothingAndAWrongClassIsAnInvalidOperation)
{
    layer->Show("training");
    testing_support::CapturedLog log;
    layer->Show("shop");
    EXPECT_TRUE(log.Contains("fullscreen window \"shop\" is not built yet"));
    EXPECT_EQ(layer->activeTag(), "training") << "the window that was open stays";
    EXPECT_TRUE(Open("training"));
    // Closes "training" first, so the checks at the end show that the failed call did not open it
    // again.
    layer->Hide();
    try {
        layer->Show<QuestsWindow>("training", {});
        FAIL();
    } catch (const vorlApp::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "fullscreen window w/ tag = training is not a QuestsWindow");
    }
    EXPECT_FALSE(Open("training"));
    EXPECT_EQ(layer->activeTag(), "");
}

} // namespace
