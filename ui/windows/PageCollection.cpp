/*
 * Runs a page made of tabs. Register builds one button per child page, Show picks the tab for the
 * window's tag, and a click switches tabs through SetTabActive. All of them meet in _active, which
 * also decides the title and the size the window reads. The enabled flags are a snapshot taken by
 * UpdateTabs, so it has to run before a tab is chosen.
 */
#include "ui/windows/PageCollection.h"

#include "base/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "ui/UiController.h"
#include "ui/Window.h"
#include "ui/sound/Sound.h"
#include "ui/windows/TabButton.h"
#include "ui/windows/TabPage.h"

namespace scene::ui {

PageCollectionTab::PageCollectionTab(PageCollection& collection, TabPage& page, TabButton& button)
    : _pageCollection(collection), _page(page), _tabButton(button)
{
    button.SetData(page.tabIconEnabled, page.tabIconDisabled);
    button.RegisterTarget(*this);
    // After SetData, because SetActive chooses its look by the sprites stored there.
    button.SetActive(false);
}

void PageCollectionTab::OnTabClick()
{
    if (PageCollection* collection = _pageCollection.Get())
        collection->SetTabActive(*this);
    sound::Sound::WINDOW_OPEN.Play();
}

void PageCollection::Register(Window& window)
{
    Page::Register(window);
    // A second Register still updates the window but must not build the strip and its tabs again.
    if (_tabContainer)
        return;
    engine::GameObject* tabsParent = window.tabs.Get();
    auto& container = engine::Object::Instantiate(tabContainerTemplate, tabsParent);
    container.SetName(GetGameObject().Name() + "Tabs");
    container.SetActive(false);
    _tabContainer = &container;

    for (engine::GameObject& child : GetGameObject().Children()) {
        auto* page = child.GetComponent<TabPage>();
        if (!page)
            throw vorlApp::InvalidOperationException(child.Path() + " is not a tab page");
        auto& buttonObject = engine::Object::Instantiate(page->tabTemplate, &container);
        auto* button = buttonObject.GetComponent<TabButton>();
        if (!button)
            throw vorlApp::InvalidOperationException(buttonObject.Path() + " has no tab button");
        // Each tab has its own allocation, so its address survives growth of the vector; _active
        // and the button's click listener both rely on that.
        _tabs.push_back(std::make_unique<Tab>(*this, *page, *button));
    }
    _uiReady = UiController::InitializedEvent.Add([this] {
        UpdateTabs();
        OnTabsChanged();
    });
}

engine::Vector2 PageCollection::GetDimensions() const
{
    TabPage* page = _active ? _active->Page() : nullptr;
    return page ? page->GetDimensions() : Page::GetDimensions();
}

std::string PageCollection::GetTitle() const
{
    TabPage* page = _active ? _active->Page() : nullptr;
    return page ? page->GetTitle() : std::string();
}

void PageCollection::Show(const std::string& tag, const InitDelegate& init)
{
    // Only activates the collection's object. The init callback is held back for the chosen tab.
    Page::Show(tag);
    HideTab(_active);
    UpdateTabs();
    _active = nullptr;
    // With "chat.group" the tab whose page has exactly that tag wins. A disabled match is passed
    // over, and the first enabled tab opens instead.
    for (const auto& tab : _tabs)
        if (tab->enabled && tab->Page() && tab->Page()->GetGameObject().CompareTag(tag)) {
            _active = tab.get();
            break;
        }
    if (!_active)
        _active = FirstEnabled();
    if (!_active)
        throw vorlApp::InvalidOperationException("no active tab (tag = " + tag + ")");
    // The callback gets the tab's page, not the collection. A Typed callback for another page
    // class therefore receives null, which can happen after the fallback above.
    if (init)
        init(*_active->Page());
    if (engine::GameObject* container = _tabContainer.Get())
        container->SetActive(true);
    ShowTab(*_active);
}

void PageCollection::Hide()
{
    Page::Hide();
    if (engine::GameObject* container = _tabContainer.Get())
        container->SetActive(false);
    HideTab(_active);
}

void PageCollection::UpdateTabs()
{
    for (const auto& tab : _tabs) {
        tab->enabled = tab->Page() && tab->Page()->IsEnabled();
        if (TabButton* button = tab->Button())
            button->GetGameObject().SetActive(tab->enabled);
    }
}

void PageCollection::OnTabsChanged()
{
    if (_active && _active->enabled)
        return;
    // Null when no tab is enabled; the title is then empty and the size is the collection's own.
    _active = FirstEnabled();
}

void PageCollection::SetTabActive(Tab& tab)
{
    if (_active == &tab)
        return;
    HideTab(_active);
    _active = &tab;
    // After _active changes, because GetTitle and GetDimensions answer for the active tab.
    if (Window* window = GetWindow())
        window->UpdateWindow();
    ShowTab(tab);
}

void PageCollection::ShowTab(Tab& tab)
{
    if (TabPage* page = tab.Page())
        page->Show(page->GetGameObject().Tag());
    if (TabButton* button = tab.Button())
        button->SetActive(true);
}

void PageCollection::HideTab(Tab* tab)
{
    if (!tab)
        return;
    if (TabButton* button = tab->Button())
        button->SetActive(false);
    if (TabPage* page = tab->Page())
        page->Hide();
}

PageCollection::Tab* PageCollection::FirstEnabled() const
{
    for (const auto& tab : _tabs)
        if (tab->enabled)
            return tab.get();
    return nullptr;
}

} // namespace scene::ui
