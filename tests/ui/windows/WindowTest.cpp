/*
 * Drives the window through its static calls and checks which page is open, how the frame is
 * sized, what the tabs look like and which sounds were started. Show acts as a toggle: a tag for
 * the page already open closes it, while a tag for another tab of the open collection moves to
 * that tab. Most checks on sound first empty the count with Heard, so that only the step under
 * test is measured.
 */
#include "ui/Window.h"

#include <gtest/gtest.h>

#include "support/CapturedLog.h"

#include "base/Errors.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/windows/WindowFixture.h"

namespace {

using scene::ui::Window;
using Sounds = std::map<std::string, int>;

class WindowFramework : public uitest::WindowTest {};

// Turns the outcome of a call into text that can be compared. Exceptions of other types are not
// caught and fail the test.
std::string ErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const vorlApp::InvalidOperationException& e) {
        return e.what();
    }
    return "no error";
}

TEST_F(WindowFramework, AskingForTheOpenPageAgainClosesTheWindow)
{
    Window::Show("news");
    EXPECT_TRUE(Window::IsVisible());
    EXPECT_TRUE(news->GetGameObject().ActiveSelf());
    EXPECT_EQ(Heard(), (Sounds{{"windowOpen", 1}}));

    Window::Show("news");
    EXPECT_FALSE(Window::IsVisible());
    EXPECT_FALSE(news->GetGameObject().ActiveSelf());
    EXPECT_EQ(window->Current(), nullptr);
    EXPECT_EQ(Heard(), (Sounds{{"windowClose", 1}})) << "one close sound, no open sound";
}

TEST_F(WindowFramework, AnotherTabOfTheOpenPageShowsThePageAgainOnThatTab)
{
    Window::Show("chat.world");
    EXPECT_EQ(chat->Active()->Page(), world);
    // Discards the sound of the first opening, so the next check sees the tab change alone.
    Heard();

    Window::Show("chat.group");
    EXPECT_TRUE(Window::IsVisible());
    EXPECT_EQ(chat->Active()->Page(), group);
    EXPECT_TRUE(group->GetGameObject().ActiveSelf());
    EXPECT_FALSE(world->GetGameObject().ActiveSelf());
    // The change of tab closes and shows the page again, yet only the close is heard.
    EXPECT_EQ(Heard(), (Sounds{{"windowClose", 1}}));

    // The collection's own tag is the open page's: the window closes.
    Window::Show("chat");
    EXPECT_FALSE(Window::IsVisible());
    // Any other tag of the collection opens its first enabled tab.
    Window::Show("chat.nothing");
    // An unknown tab name is not an error: "World" is enabled and comes first in the collection.
    EXPECT_EQ(chat->Active()->Page(), world);
}

TEST_F(WindowFramework, TheWindowFitsItsTitleAndFrameToThePageShown)
{
    Window::Show("chat.group");
    auto* frame = dynamic_cast<engine::RectTransform*>(&window->background->GetTransform());
    // The "Group" page is 500 by 200 and the title is 64 high: 200 + 64 = 264, with the width
    // unchanged.
    EXPECT_EQ(frame->SizeDelta(), (engine::Vector2{500, 264}));
    EXPECT_EQ(window->title->GetComponentInChildren<engine::Text>()->GetText(), "Group");

    // A click on a tab must refit the window just as Show does: 300 + 64 = 364, and the title
    // changes too.
    TabOf(world).OnTabClick();
    EXPECT_EQ(frame->SizeDelta(), (engine::Vector2{600, 364}));
    EXPECT_EQ(window->title->GetComponentInChildren<engine::Text>()->GetText(), "World");
}

TEST_F(WindowFramework, TagErrors)
{
    EXPECT_EQ(ErrorOf([] { Window::Show(""); }), "window tag is empty");
    EXPECT_EQ(Heard(), Sounds{}) << "an empty tag changes nothing";

    Window::Show("news");
    Heard();
    testing_support::CapturedLog log;
    EXPECT_EQ(ErrorOf([] { Window::Show("mail.inbox"); }), "no error");
    // The message names "mail", the part of the tag before the dot, since that is the page that
    // was looked for.
    EXPECT_TRUE(log.Contains("window \"mail\" is not built yet"));
    EXPECT_TRUE(Window::IsVisible()) << "a window not built yet leaves the page that was open";
    EXPECT_TRUE(news->GetGameObject().ActiveSelf());
    EXPECT_EQ(Heard(), Sounds{});
    // Closes "news" so that the next call starts from a closed window.
    Window::Hide(false);

    world->enabled = false;
    group->enabled = false;
    // With both tabs disabled there is none to fall back on, and the error carries the full tag
    // that was asked for.
    EXPECT_EQ(ErrorOf([] { Window::Show("chat.group"); }), "no active tab (tag = chat.group)");
}

TEST_F(WindowFramework, APageLeftActiveIsHiddenFirstAndShownOnTheNextCall)
{
    // Activates the page behind the window's back, so its object is active while the window is not
    // visible. The first Show then only hides it, and the second opens it properly.
    news->GetGameObject().SetActive(true);
    Window::Show("news");
    EXPECT_FALSE(Window::IsVisible());
    EXPECT_FALSE(news->GetGameObject().ActiveSelf());
    Window::Show("news");
    EXPECT_TRUE(Window::IsVisible());
    EXPECT_EQ(window->Current(), news);
}

TEST_F(WindowFramework, ATemplatePageIsMadeOnceUnderTheContent)
{
    Window::Show("ranks");
    scene::ui::Page* ranks = window->Current();
    ASSERT_NE(ranks, nullptr);
    EXPECT_EQ(ranks->GetGameObject().Parent(), window->content.Get());
    // The second call closes the page and the third opens it again, which must reuse the instance
    // made by the first.
    Window::Show("ranks");
    Window::Show("ranks");
    EXPECT_EQ(window->Current(), ranks);
    // "News", "Chat" and the one "ranks" page make 3; a second copy would make 4.
    EXPECT_EQ(window->content->ChildCount(), 3u);
}

TEST_F(WindowFramework, InitDelegatesReceiveThePageAsTheirClassOrNone)
{
    // Untyped pointers let one list hold pages received as two different classes.
    std::vector<const void*> received;
    Window::Show<uitest::TestPage>("chat.group", [&](uitest::TestPage* page) { received.push_back(page); });
    Window::Hide(false);
    // "news" is not a PageCollection, so the delegate still runs but receives null.
    Window::Show<scene::ui::PageCollection>("news", [&](scene::ui::PageCollection* page) { received.push_back(page); });
    EXPECT_EQ(received, (std::vector<const void*>{group, nullptr})) << "a collection's init gets its tab's page";
}

TEST_F(WindowFramework, TabButtonsShowTheirStateAndAClickOnTheActiveTabOnlySounds)
{
    Window::Show("chat.world");
    auto* worldButton = TabOf(world).Button();
    auto* groupButton = TabOf(group).Button();
    EXPECT_EQ(worldButton->GetGameObject().GetComponent<engine::CanvasGroup>()->Alpha(), 1);
    EXPECT_EQ(worldButton->background->GetColor(), worldButton->activeColor);
    // With a disabled sprite the icon alone tells the states apart.
    EXPECT_EQ(groupButton->icon->GetSprite(), group->tabIconDisabled);
    Heard();

    // The tab is already active, so the click changes no page, yet it plays the open sound.
    TabOf(world).OnTabClick();
    EXPECT_EQ(chat->Active()->Page(), world);
    EXPECT_EQ(Heard(), (Sounds{{"windowOpen", 1}}));

    TabOf(group).OnTabClick();
    EXPECT_EQ(groupButton->icon->GetSprite(), group->tabIconEnabled);
    auto* group0 = worldButton->GetGameObject().GetComponent<engine::CanvasGroup>();
    // "World" has no disabled sprite, so its inactive state shows through a fade to 0.6 and the
    // inactive colour, while its icon stays the same.
    EXPECT_FLOAT_EQ(group0->Alpha(), 0.6f);
    EXPECT_EQ(worldButton->background->GetColor(), worldButton->inactiveColor);
    EXPECT_EQ(worldButton->icon->GetSprite(), world->tabIconEnabled);

    // A tab whose page turns disabled loses its button; the collection moves to an enabled one.
    group->enabled = false;
    // "Group" is the active tab at this point, so the update has to hide its button and also
    // choose another tab.
    chat->UpdateTabs();
    chat->OnTabsChanged();
    EXPECT_FALSE(groupButton->GetGameObject().ActiveSelf());
    EXPECT_EQ(chat->Active()->Page(), world);
}

TEST_F(WindowFramework, StaticsWithoutAWindowAreAnUnassignedReference)
{
    engine::Object::DestroyImmediate(window->GetGameObject());
    // Show needs a window and throws without one, while IsVisible can still answer false.
    EXPECT_THROW(Window::Show("news"), vorlApp::UnassignedReferenceException);
    EXPECT_FALSE(Window::IsVisible());
}

} // namespace
