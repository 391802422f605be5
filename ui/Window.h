#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"
#include "ui/windows/Page.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace scene::ui {

// The one content window of the game scene: a frame with a title, a tab area and one page at a
// time, opened by tag. A tag is key or key.rest: the key (the text before the first ".") picks
// the page, and the whole tag goes to the page, where a tabbed page picks its tab by it. Asking
// for the open page's own tag again closes the window.
//
// The static operations work on the scene's window; without one they fail with an
// UnassignedReferenceException. An empty tag is an InvalidOperationException; a tag no page
// has (a window of a feature not built yet) is one warning, and nothing changes.
class Window final : public engine::Component {
public:
    // A page that is not part of the scene: made under content on its first show, and kept.
    struct PageTemplate {
        std::string tag;
        engine::Prefab prefab;
    };

    engine::WeakRef<engine::GameObject> title;
    engine::WeakRef<engine::GameObject> content;
    engine::WeakRef<engine::GameObject> tabs;
    std::vector<engine::WeakRef<Page>> pages;
    std::vector<PageTemplate> pageTemplates;
    engine::WeakRef<engine::Image> background;

    static void Show(const std::string& contentTag);
    template<class T>
    static void Show(const std::string& contentTag, std::function<void(T*)> pageInitDelegate)
    {
        Instance().ShowContent(contentTag, Page::Typed<T>(std::move(pageInitDelegate)));
    }
    static void Hide(bool withSound);
    static bool IsVisible();
    // The window of the scene, or null.
    static Window* GetInstance();

    void OnCloseClick(bool withSound);
    // Fits the title and the frame to the current page.
    void UpdateWindow();
    void HideWindow(bool withSound);
    Page* Current() const { return _current.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static Window& Instance();
    void ShowContent(const std::string& tag, const Page::InitDelegate& init);
    void HideCurrent();
    void AddPage(const std::string& tag, Page& page);

    engine::WeakRef<engine::Text> _titleText;
    std::map<std::string, engine::WeakRef<Page>, std::less<>> _pages;
    std::map<std::string, engine::Prefab, std::less<>> _templates;
    engine::WeakRef<Page> _current;
};

} // namespace scene::ui
