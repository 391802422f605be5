/*
 * Assembles the group window: frame, title bar, close button and an area that holds the three
 * pages. The controller is created before the pages because each page's builder takes it, and it
 * gets the finished pages back as its fields. The window is returned hidden, and showing it is
 * left to others.
 */
#include "social/group/GroupWindowBuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "social/group/CreatePage.h"
#include "social/group/CreatePageBuilder.h"
#include "social/group/GroupPagesController.h"
#include "social/group/GroupParts.h"
#include "social/group/MyGroupPage.h"
#include "social/group/MyGroupPageBuilder.h"
#include "social/group/SearchPage.h"
#include "social/group/SearchPageBuilder.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::social {

namespace widgets = scene::ui::widgets;
using widgets::Place;

GroupPagesController& BuildGroupWindow(engine::GameObject& layer)
{
    auto& root = widgets::Rect("Group", layer, Place::Stretch());
    root.SetTag(GroupPagesController::TAG);
    // Switched off before the controller is added, so the window is not active while its pages are
    // still unwired.
    root.SetActive(false);
    widgets::AddImage(root, "window_frame");
    auto& window = root.AddComponent<GroupPagesController>();

    auto& bar = widgets::Rect("TitleBar", root, {{0, 1}, {1, 1}, {0, 72}, {0, -36}});
    widgets::AddImage(bar, "title_bar");
    GroupParts::Caption("Title", bar, Place::Stretch(), "group.window.title", 34, engine::TextAnchor::MiddleCenter, engine::Color::WHITE);
    auto& close = widgets::Rect("Close", root, {{1, 1}, {1, 1}, {56, 56}, {-44, -40}});
    widgets::AddImage(close, "close").SetType(engine::Image::Type::Simple);
    close.AddComponent<engine::Button>().OnClick().AddListener([&window] { window.OnCloseClick(); });

    // Below the title bar, inside the frame.
    auto& pages = widgets::Rect("Pages", root, {{0, 0}, {1, 1}, {-40, -104}, {0, -36}});
    // The area is 104 shorter than the window and shifted down by 36: it starts 52 + 36 = 88 below
    // the top, 16 under the 72 high title bar, and ends 52 - 36 = 16 above the bottom.
    window.searchPage = &BuildSearchPage(pages, window);
    window.createPage = &BuildCreatePage(pages, window);
    window.myGroupPage = &BuildMyGroupPage(pages, window);
    return window;
}

} // namespace vorlApp::social
