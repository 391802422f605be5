/*
 * Builds the window, pages and tabs that the window tests share, along with a count of the sound
 * effects started. The constructor first sets up the user, the sound controller and the UI
 * controller, then assembles the window under an inactive holder and switches it on once its
 * references are set. Tests then drive the window, use Heard to take the sounds since the last
 * look, and use TabOf to reach the tab of a given page.
 */
#pragma once

#include <map>
#include <string>

#include "engine/art/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiTest.h"
#include "ui/Window.h"
#include "ui/sound/SoundController.h"
#include "ui/sound/SoundControllerBuilder.h"
#include "ui/UiController.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/PageCollection.h"
#include "ui/windows/TabButton.h"
#include "ui/windows/TabPage.h"

namespace uitest {

// The title is the object's name, so the page object called "Group" puts "Group" in the window's
// title. Tests clear enabled to take a page out of use.
class TestPage : public scene::ui::TabPage {
public:
    std::string GetTitle() const override { return GetGameObject().Name(); }
    bool IsEnabled() const override { return enabled; }
    bool enabled = true;
};

// A window with the page "news", the tabbed page "chat" (tabs "chat.world" and "chat.group",
// 600x300 and 500x200) and the template page "ranks"; the UI is ready and the sound controller
// counts the effects it starts.
class WindowTest : public UiTest {
protected:
    WindowTest()
    {
        ApplyUser(1, Settings(true, false));
        scene::sound::BuildSoundController();
        engine::GameObject::Create("UI").AddComponent<scene::ui::UiController>();
        // Counts by effect name: operator[] starts a name at 0, so the first time it is heard
        // gives 1.
        _effects = scene::sound::SoundController::EffectStarted.Subscribe([this](const std::string& name) { ++heard[name]; });

        auto& holder = engine::GameObject::Create("Holder");
        // Keeps the window inactive in the hierarchy while its fields are still being filled in;
        // the holder is activated at the end of the constructor.
        holder.SetActive(false);
        auto& object = scene::ui::widgets::Rect("Window", holder, scene::ui::widgets::Place::Stretch());
        window = &object.AddComponent<scene::ui::Window>();
        auto& frame = scene::ui::widgets::Rect("Background", object, scene::ui::widgets::Place::Center({100, 100}));
        window->background = &scene::ui::widgets::AddImage(frame, "window_frame");
        // The height of 64 counts in the size tests: the frame is as tall as the page plus this
        // title, so a page 300 high needs a frame of 364.
        auto& title = scene::ui::widgets::Rect("Title", frame, {{0.5f, 1}, {0.5f, 1}, {100, 64}});
        scene::ui::widgets::Label(title, "", 30);
        window->title = &title;
        window->tabs = &scene::ui::widgets::Rect("Tabs", frame, scene::ui::widgets::Place::Stretch());
        auto& content = scene::ui::widgets::Rect("Content", frame, scene::ui::widgets::Place::Center({100, 100}));
        window->content = &content;

        news = &AddPage(content, "News", "news", {400, 300});
        auto& chatObject = scene::ui::widgets::Rect("Chat", content, scene::ui::widgets::Place::Center({10, 10}));
        chatObject.SetTag("chat");
        // Pages start hidden, so a page found active was shown by the window or by the test
        // itself.
        chatObject.SetActive(false);
        chat = &chatObject.AddComponent<scene::ui::PageCollection>();
        chat->tabContainerTemplate = engine::Prefab("TabStrip", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
        });
        world = &AddPage(chatObject, "World", "chat.world", {600, 300});
        group = &AddPage(chatObject, "Group", "chat.group", {500, 200});
        // The two tabs differ on purpose: "World" gets no disabled icon while "Group" has one, and
        // the tab button shows its inactive state differently in the two cases.
        world->tabIconEnabled = engine::SpriteLibrary::Get("icon_chat");
        group->tabIconEnabled = engine::SpriteLibrary::Get("icon_group");
        group->tabIconDisabled = engine::SpriteLibrary::Get("icon_lock");
        // The order matters: "World" was added to the collection before "Group" and is the tab
        // opened when a tag names none of them. "ranks" is left out here, as it exists only as a
        // template until asked for.
        window->pages = {news, chat};
        window->pageTemplates.push_back({"ranks", engine::Prefab("RanksPage", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.SetTag("ranks");
            // Made inactive like the built pages, so that showing it is left to the window.
            root.SetActive(false);
            root.AddComponent<TestPage>();
        })});
        holder.SetActive(true);
        // One frame lets the freshly activated objects settle before a test makes its first call.
        Frames(1);
    }

    // Makes a hidden page of the given size, with its tag and a template for its tab button. The
    // page belongs to the scene object under parent; the caller gets only a reference.
    TestPage& AddPage(engine::GameObject& parent, std::string name, std::string tag, engine::Vector2 size)
    {
        auto& object = scene::ui::widgets::Rect(std::move(name), parent, scene::ui::widgets::Place::Center(size));
        object.SetTag(std::move(tag));
        object.SetActive(false);
        auto& page = object.AddComponent<TestPage>();
        // The template captures nothing from this call, so it can be instantiated after AddPage
        // has returned.
        page.tabTemplate = engine::Prefab("Tab", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            auto& back = root.AddComponent<engine::Image>();
            root.AddComponent<engine::Button>();
            auto& button = root.AddComponent<scene::ui::TabButton>();
            button.background = &back;
            button.icon = &scene::ui::widgets::AddImage(scene::ui::widgets::Rect("Icon", root, scene::ui::widgets::Place::Stretch()), "empty");
        });
        return page;
    }

    // The effects heard since the last call.
    std::map<std::string, int> Heard()
    {
        // A moved-from map has no guaranteed content, so it is cleared explicitly to make the next
        // count start at nothing.
        auto result = std::move(heard);
        heard.clear();
        return result;
    }

    // Finds the tab by the address of its page. A page without a tab throws, which fails the test
    // at once instead of handing back a null.
    scene::ui::PageCollection::Tab& TabOf(const TestPage* page)
    {
        for (const auto& tab : chat->tabs())
            if (tab->Page() == page)
                return *tab;
        throw std::logic_error("no tab");
    }

    scene::ui::Window* window = nullptr;
    TestPage* news = nullptr;
    scene::ui::PageCollection* chat = nullptr;
    TestPage* world = nullptr;
    TestPage* group = nullptr;
    std::map<std::string, int> heard;

private:
    // Declared last, so it is destroyed before heard, the map its callback writes to.
    engine::Subscription _effects;
};

} // namespace uitest
