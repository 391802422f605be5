#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/event/Subscription.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"
#include "ui/windows/Page.h"

namespace engine {
class GameObject;
}

namespace scene::ui {

class PageCollection;
class TabButton;
class TabPage;

// One tab of a PageCollection: a child page and its button in the tab strip.
class PageCollectionTab {
public:
    PageCollectionTab(PageCollection& collection, TabPage& page, TabButton& button);

    TabPage* Page() const { return _page.Get(); }
    TabButton* Button() const { return _tabButton.Get(); }
    void OnTabClick();

    bool enabled = false;

private:
    engine::WeakRef<PageCollection> _pageCollection;
    engine::WeakRef<TabPage> _page;
    engine::WeakRef<TabButton> _tabButton;
};

// A page whose children are tab pages, with a strip of tab buttons under the window's tab area.
// The whole window tag picks the tab whose page carries that object tag ("chat.group"); any other
// tag of the collection opens its first enabled tab.
class PageCollection : public Page {
public:
    using Tab = PageCollectionTab;

    engine::Prefab tabContainerTemplate;

    // The tabs in child order.
    std::span<const std::unique_ptr<Tab>> tabs() const { return _tabs; }
    Tab* Active() const { return _active; }

    // Builds the tab strip once; the tabs settle when the UI is ready.
    void Register(Window& window) override;
    engine::Vector2 GetDimensions() const override;
    std::string GetTitle() const override;
    using Page::Show;
    // Fails with "no active tab (tag = ...)" when no tab is enabled.
    void Show(const std::string& tag, const InitDelegate& init) override;
    void Hide() override;

    // Every tab follows its page's IsEnabled; pages call it when what decides that changes.
    void UpdateTabs();
    // Keeps the active tab when it is still enabled, otherwise takes the first enabled one.
    void OnTabsChanged();
    void SetTabActive(Tab& tab);

private:
    void ShowTab(Tab& tab);
    void HideTab(Tab* tab);
    Tab* FirstEnabled() const;

    std::vector<std::unique_ptr<Tab>> _tabs;
    engine::WeakRef<engine::GameObject> _tabContainer;
    Tab* _active = nullptr;
    engine::Subscription _uiReady;
};

} // namespace scene::ui
