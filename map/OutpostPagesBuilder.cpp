/*
 * Builds the outpost window page as a tree of objects: a collection with a tab strip, and under it
 * one tab per ware. BuildTab makes the page, its header, its sections and then the buttons that
 * lead to them, and stores references to these parts in the page's fields, which OutpostPage later
 * uses to switch sections and fill the header. The order matters, since each button needs its
 * target section and the page's grey material when it is made.
 */
#include "map/OutpostPagesBuilder.h"

#include <string>

#include "engine/art/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMaterial.h"
#include "map/OutpostNavigation.h"
#include "map/OutpostPage.h"
#include "map/OutpostSectionBuildings.h"
#include "map/OutpostSectionHint.h"
#include "map/OutpostSectionList.h"
#include "map/OutpostSectionSell.h"
#include "map/OutpostSectionTransport.h"
#include "map/OutpostSectionsBuilder.h"
#include "town/PageParts.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/PageCollection.h"
#include "ui/windows/TabButton.h"

namespace vorlApp::map {

namespace widgets = scene::ui::widgets;
using widgets::Place;
using town::PageParts;

namespace {

// Each name is used as it stands in the page's tag, its sprite names and its type, and OutpostPage
// looks up the transport and the trade ware by that type. A name has to match all of these.
constexpr const char* WARES[] = {"whisky", "bubbly", "schnaps", "beer"};
constexpr engine::Vector2 PAGE_SIZE{900, 460};
constexpr int STARS = 5;

// The row leaves each tab at its own size and only spaces them: four tabs of 88 with gaps of 8
// take 4 * 88 + 3 * 8 = 376 units from the left.
engine::Prefab TabStrip()
{
    return engine::Prefab("OutpostTabs", [](engine::GameObject& root) {
        auto& rect = root.AddComponent<engine::RectTransform>();
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        auto& row = root.AddComponent<engine::HorizontalLayoutGroup>();
        row.SetSpacing(8);
        row.SetChildAlignment(engine::TextAnchor::LowerLeft);
        row.SetChildControlWidth(false);
        row.SetChildControlHeight(false);
        row.SetChildForceExpandWidth(false);
        row.SetChildForceExpandHeight(false);
    });
}

engine::Prefab TabTemplate()
{
    return engine::Prefab("OutpostTab", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({88, 56});
        auto& back = widgets::AddImage(root, "tab");
        root.AddComponent<engine::Button>().SetTargetGraphic(&back);
        auto& button = root.AddComponent<scene::ui::TabButton>();
        button.background = &back;
        auto& icon = widgets::Rect("Icon", root, Place::Center({44, 44}, {0, 2}));
        button.icon = &widgets::AddImage(icon, "empty");
        button.icon->SetType(engine::Image::Type::Simple);
    });
}

// Returns the stars from left to right, the order SetStars relies on when it lights them by index.
// Their x offsets run 48, 76, 104, 132 and 160, so stars 26 wide stand 2 units apart, clear of the
// icon at the left.
std::vector<engine::WeakRef<engine::CanvasGroup>> StarRow(const char* name, engine::GameObject& parent, const Place& place, const char* icon)
{
    auto& row = widgets::Rect(name, parent, place);
    auto& picture = widgets::Rect("Icon", row, {{0, 0.5f}, {0, 0.5f}, {30, 30}, {15, 0}});
    widgets::AddImage(picture, icon).SetType(engine::Image::Type::Simple);
    std::vector<engine::WeakRef<engine::CanvasGroup>> stars;
    for (int i = 0; i < STARS; ++i) {
        auto& star = widgets::Rect("Star" + std::to_string(i), row, {{0, 0.5f}, {0, 0.5f}, {26, 26}, {48 + 28.0f * static_cast<float>(i), 0}});
        widgets::AddImage(star, "star").SetType(engine::Image::Type::Simple);
        stars.emplace_back(&star.AddComponent<engine::CanvasGroup>());
    }
    return stars;
}

// Slot 0 sits at x 36 and each further slot 74 to the right, so slot 4 is at 332 and buttons 64
// wide keep a gap of 10.
OutpostNavigation& Navigation(engine::GameObject& strip, int slot, const char* name, const char* icon, OutpostPage& page, AOutpostSection& target)
{
    auto& object = widgets::Rect(name, strip, {{0, 0.5f}, {0, 0.5f}, {64, 56}, {36 + 74.0f * static_cast<float>(slot), 0}});
    auto& back = widgets::AddImage(object, "button_blue");
    auto& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&back);
    auto& picture = widgets::Rect("Icon", object, Place::Center({40, 40}, {0, 2}));
    auto& image = widgets::AddImage(picture, icon);
    image.SetType(engine::Image::Type::Simple);
    auto& navigation = object.AddComponent<OutpostNavigation>();
    navigation.parent = &page;
    navigation.target = &target;
    navigation.image = &image;
    navigation.canvasGroup = &object.AddComponent<engine::CanvasGroup>();
    // Every button starts greyed out; the page lights the right one when it first activates a
    // section. This call reads the page's greyscaler, which must be set by then.
    navigation.SetActive(false, page.greyscaler);
    // The listener refers to a component on the button's own object, so the two share one
    // lifetime.
    button.OnClick().AddListener([&navigation] { navigation.OnClick(); });
    return navigation;
}

OutpostPage& BuildTab(engine::GameObject& collection, const std::string& ware)
{
    auto& object = widgets::Rect("Outpost_" + ware, collection, Place::Center(PAGE_SIZE));
    object.SetTag("outpost." + ware);
    // Hidden before the page component is added, so the tab is not on display while its fields are
    // still being filled.
    object.SetActive(false);
    auto& page = object.AddComponent<OutpostPage>();
    page.type = ware;
    page.tabTemplate = TabTemplate();
    page.tabIconEnabled = engine::SpriteLibrary::Get("icon_" + ware);
    page.greyscaler = engine::UiMaterial::Greyscale();

    // The header: the ware, the outpost it goes to and its three ratings.
    auto& header = widgets::Rect("Header", object, {{0, 1}, {1, 1}, {-24, 96}, {0, -56}});
    widgets::AddImage(header, "panel_dark");
    auto& icon = widgets::Rect("ResourceIcon", header, {{0, 0.5f}, {0, 0.5f}, {76, 76}, {52, 0}});
    page.resourceIcon = &widgets::AddImage(icon, "resources/" + ware);
    page.resourceIcon->SetType(engine::Image::Type::Simple);
    page.resourceTitle = &PageParts::Line("ResourceTitle", header, {{0, 0.5f}, {0, 0.5f}, {340, 40}, {280, 18}}, 28, engine::TextAnchor::MiddleLeft);
    page.stateText = &PageParts::Line("StateText", header, {{0, 0.5f}, {0, 0.5f}, {340, 34}, {280, -20}}, 22, engine::TextAnchor::MiddleLeft);
    // The column is 200 wide and as high as the header, 96. Its rows hang from the top, the middle
    // and the bottom, which puts them 32 apart and leaves 4 units between rows 28 high.
    auto& ratings = widgets::Rect("Ratings", header, {{1, 0}, {1, 1}, {200, 0}, {-110, 0}});
    page.revenueStats = StarRow("Revenue", ratings, {{0, 1}, {1, 1}, {0, 28}, {0, -16}}, "icon_money");
    page.riskStats = StarRow("Risk", ratings, {{0, 0.5f}, {1, 0.5f}, {0, 28}, {0, 0}}, "icon_warning");
    page.transportStats = StarRow("Transport", ratings, {{0, 0}, {1, 0}, {0, 28}, {0, 16}}, "truck");

    // The sections, one shown at a time, and the buttons that pick them.
    auto& area = widgets::Rect("Sections", object, {{0, 0}, {1, 1}, {-24, -196}, {0, -92}});
    // On a page of 900 by 460 the area comes to 876 by 264, which leaves room above it for the
    // header of 96 and the navigation strip of 64.
    OutpostSectionBuildings& buildings = OutpostSectionsBuilder::Buildings(area, page);
    OutpostSectionList& list = OutpostSectionsBuilder::List(area, page);
    OutpostSectionSell& sell = OutpostSectionsBuilder::Sell(area, page);
    OutpostSectionTransport& transport = OutpostSectionsBuilder::Transport(area, page);
    OutpostSectionHint& hint = OutpostSectionsBuilder::Hint(area, page);
    // OutpostPage finds a section here by its class, taking the first match, so this order need
    // not follow that of the buttons.
    page.sections = {&buildings, &hint, &list, &sell, &transport};

    auto& strip = widgets::Rect("Navigation", object, {{0, 1}, {1, 1}, {-24, 64}, {0, -148}});
    page.navigations = {
        &Navigation(strip, 0, "NavBuildings", "icon_build", page, buildings),
        &Navigation(strip, 1, "NavTransport", "truck", page, transport),
        &Navigation(strip, 2, "NavSell", "icon_money", page, sell),
        &Navigation(strip, 3, "NavList", "icon_news", page, list),
        &Navigation(strip, 4, "NavHint", "icon_info", page, hint),
    };
    return page;
}

} // namespace

scene::ui::PageCollection& BuildOutpostPages(engine::GameObject& content)
{
    auto& object = widgets::Rect("OutpostPages", content, Place::Center(PAGE_SIZE));
    object.SetTag("outpost");
    object.SetActive(false);
    auto& pages = object.AddComponent<scene::ui::PageCollection>();
    pages.tabContainerTemplate = TabStrip();
    // The pages reach the window through the collection they are built under, so the references
    // BuildTab returns are not needed.
    for (const char* ware : WARES)
        BuildTab(object, ware);
    return pages;
}

} // namespace vorlApp::map
