/*
 * Keeps the scene's one window behind a weak reference that the static calls go through. Awake
 * sorts the scene's pages and the page templates into two maps by tag, and ShowContent picks from
 * them by the part of the tag before the first dot. It closes the page that is open, makes a page
 * from its template if no live one exists, opens it and makes it current. UpdateWindow then sizes
 * the frame to that page, so it has to run after _current is set.
 */
#include "ui/Window.h"

#include "base/Debug.h"
#include "base/Errors.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/sound/Sound.h"

namespace scene::ui {
namespace {

// The reference is weak and never owns the window, so each use has to test it or go through
// Instance().
engine::WeakRef<Window>& TheInstance()
{
    static engine::WeakRef<Window> instance;
    return instance;
}

// Null stands both for a missing component and for a transform that is no RectTransform, so
// callers need one test only.
engine::RectTransform* RectOf(engine::Component* component)
{
    return component ? dynamic_cast<engine::RectTransform*>(&component->GetTransform()) : nullptr;
}

engine::RectTransform* RectOf(engine::GameObject* object)
{
    return object ? dynamic_cast<engine::RectTransform*>(&object->GetTransform()) : nullptr;
}

} // namespace

Window* Window::GetInstance()
{
    return TheInstance().Get();
}

Window& Window::Instance()
{
    Window* window = GetInstance();
    if (!window)
        throw vorlApp::UnassignedReferenceException("no instance set for Window");
    return *window;
}

void Window::Show(const std::string& contentTag)
{
    Instance().ShowContent(contentTag, {});
}

void Window::Hide(bool withSound)
{
    Instance().HideWindow(withSound);
}

// Goes through GetInstance, not Instance, so without a window the answer is false and nothing is
// thrown.
bool Window::IsVisible()
{
    Window* window = GetInstance();
    return window && window->GetGameObject().ActiveSelf();
}

void Window::Awake()
{
    TheInstance() = this;
    if (engine::GameObject* titleObject = title.Get())
        _titleText = titleObject->GetComponentInChildren<engine::Text>(true);
    for (const auto& weak : pages)
        if (Page* page = weak.Get())
            AddPage(page->GetGameObject().Tag(), *page);
    // Scene pages are entered first and therefore win over a template of the same tag: contains()
    // then ends the test before emplace runs. Between two templates emplace keeps the earlier one.
    for (const auto& pageTemplate : pageTemplates)
        if (_pages.contains(pageTemplate.tag) || !_templates.emplace(pageTemplate.tag, pageTemplate.prefab).second)
            vorlApp::core::Debug::LogError("two window pages are tagged \"" + pageTemplate.tag + "\"; the first one opens");
    // Pages of the scene register at once; templates when they are made.
    for (const auto& [tag, page] : _pages)
        if (Page* p = page.Get())
            p->Register(*this);
    HideWindow(false);
}

void Window::OnDestroy()
{
    // A window that wakes later takes over the reference, and the end of the earlier one must not
    // clear it.
    if (TheInstance() == this)
        TheInstance().Reset();
}

void Window::AddPage(const std::string& tag, Page& page)
{
    if (!_pages.emplace(tag, page).second)
        vorlApp::core::Debug::LogError("two window pages are tagged \"" + tag + "\"; the first one opens");
}

void Window::ShowContent(const std::string& tag, const Page::InitDelegate& init)
{
    if (tag.empty())
        throw vorlApp::InvalidOperationException("window tag is empty");
    // "shop.boosters" gives "shop"; in "shop" find returns npos and substr takes the whole tag.
    const std::string key = tag.substr(0, tag.find('.'));
    // A window of a feature this client does not have yet: the tap that asked for it changes
    // nothing, and the page that was open stays.
    if (auto page = _pages.find(key); (page == _pages.end() || !page->second) && !_templates.contains(key)) {
        vorlApp::core::Debug::LogWarning("window \"" + key + "\" is not built yet");
        return;
    }
    engine::GameObject& window = GetGameObject();
    // Only a window that was hidden plays the opening sound; a change of page in an open window
    // does not.
    if (!window.ActiveSelf())
        sound::Sound::WINDOW_OPEN.Play();
    window.SetActive(false);
    if (Page* current = _current.Get()) {
        // The whole tag counts here, not the key: with a page object tagged "shop.a", asking for
        // "shop.a" ends with the window closed, while "shop.b" goes on to the opening below.
        const bool same = current->GetGameObject().CompareTag(tag);
        HideCurrent();
        if (same)
            return;
    }
    auto found = _pages.find(key);
    if (found == _pages.end() || !found->second) {
        // The check at the top lets a key without a live page pass only if it has a template, so
        // the iterator is used untested.
        auto pageTemplate = _templates.find(key);
        auto& copy = engine::Object::Instantiate(pageTemplate->second, content.Get());
        Page* page = copy.GetComponent<Page>();
        if (!page)
            throw vorlApp::InvalidOperationException("window page " + copy.Path() + " has no page");
        page->Register(*this);
        // Replaces an entry whose page is gone; emplace would keep the dead reference.
        found = _pages.insert_or_assign(key, engine::WeakRef<Page>(page)).first;
    }
    Page* page = found->second.Get();
    if (page->GetGameObject().ActiveSelf()) {
        page->Hide();
        return;
    }
    // The window must be on before Show, because the test after it reads a window that is off as
    // closed by the page.
    window.SetActive(true);
    page->Show(tag, init);
    // A page may close the window while it opens (a list with nothing to show): the window then
    // stays closed with no current page, so that the next show of the tag opens it again.
    if (!window.ActiveSelf()) {
        if (page->GetGameObject().ActiveSelf())
            page->Hide();
        return;
    }
    // Set only now, so a page that closes the window from its own Show is not yet current and is
    // hidden by the branch above instead.
    _current = page;
    UpdateWindow();
    engine::Log::Info("window: shows \"" + tag + "\"");
}

void Window::UpdateWindow()
{
    Page* page = _current.Get();
    if (!page)
        return;
    if (engine::Text* text = _titleText.Get())
        text->SetText(page->GetTitle());
    const engine::Vector2 d = page->GetDimensions();
    engine::RectTransform* titleRect = RectOf(title.Get());
    // The title keeps its height and takes the page's width. A page of 800x500 under a title 60
    // high gives a frame of 800x560; without a title rect the frame is 800x500.
    const float h = titleRect ? titleRect->Size().y : 0;
    if (engine::RectTransform* frame = RectOf(background.Get()))
        frame->SetSizeDelta({d.x, d.y + h});
    if (titleRect)
        titleRect->SetSizeDelta({d.x, h});
    if (engine::RectTransform* contentRect = RectOf(content.Get()))
        contentRect->SetSizeDelta(d);
}

void Window::OnCloseClick(bool withSound)
{
    HideWindow(withSound);
}

void Window::HideWindow(bool withSound)
{
    if (withSound)
        sound::Sound::WINDOW_CLOSE.Play();
    GetGameObject().SetActive(false);
    if (_current)
        HideCurrent();
}

// The page is still the current one while its Hide runs; the reference is cleared afterwards.
void Window::HideCurrent()
{
    sound::Sound::WINDOW_CLOSE.Play();
    if (Page* page = _current.Get()) {
        engine::Log::Info("window: hides \"" + page->GetGameObject().Tag() + "\"");
        page->Hide();
    }
    _current.Reset();
}

} // namespace scene::ui
