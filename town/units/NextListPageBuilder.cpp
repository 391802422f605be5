/*
 * Builds the hidden jobs page and the template for its rows. BuildNextListPage creates the page
 * object, hands the page a prefab whose function runs BuildRow, and sets the column that receives
 * the rows. BuildRow creates the widgets of one row and stores them in the fields of its
 * NextListItem, which later fills them with a job's data.
 */
#include "town/units/NextListPageBuilder.h"

#include "engine/art/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "town/units/NextListPage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/widgets/UpgradeButton2.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::town {
namespace {

using scene::ui::widgets::Place;
namespace widgets = scene::ui::widgets;

// The column does not control child sizes, so rows keep this one. Four rows with the spacing of 8
// take 4 * 76 + 3 * 8 = 328 of the page's height of 400; a fifth would make 412.
constexpr engine::Vector2 ROW_SIZE{700, 76};

void BuildRow(engine::GameObject& root)
{
    widgets::AddImage(root, "panel_dark");
    auto& row = root.AddComponent<NextListItem>();
    row.buildingIcon = engine::SpriteLibrary::Get("icon_build");
    row.otherIcon = engine::SpriteLibrary::Get("icon_units");
    auto& icon = widgets::Rect("Icon", root, {{0, 0.5f}, {0, 0.5f}, {56, 56}, {40, 0}});
    row.icon = &widgets::AddImage(icon, "empty");
    row.icon->SetType(engine::Image::Type::Simple);
    row.icon->SetPreserveAspect(true);
    // Positions are centres measured from the row's left edge: the class text, 220 wide at 190,
    // spans 80 to 300, the value 310 to 440 and the countdown 450 to 560. The button, placed from
    // the right edge, begins at 570, so a wider text needs its neighbours moved.
    auto text = [&root](const char* name, Place place, int size, engine::TextAnchor anchor) {
        auto& object = widgets::Rect(name, root, place);
        return &widgets::AddText(object, "", size, anchor);
    };
    row.textClass = text("Class", {{0, 0.5f}, {0, 0.5f}, {220, 30}, {190, 16}}, 22, engine::TextAnchor::MiddleLeft);
    row.textType = text("Type", {{0, 0.5f}, {0, 0.5f}, {220, 26}, {190, -16}}, 18, engine::TextAnchor::MiddleLeft);
    row.textValue = text("Value", {{0, 0.5f}, {0, 0.5f}, {130, 30}, {375, 0}}, 20, engine::TextAnchor::MiddleCenter);
    row.textCountdown = text("Countdown", {{0, 0.5f}, {0, 0.5f}, {110, 30}, {505, 0}}, 20, engine::TextAnchor::MiddleCenter);
    auto& button = widgets::TextButton("Complete", root, {{1, 0.5f}, {1, 0.5f}, {120, 56}, {-70, 0}}, "", "button_coins");
    // The captured row is the component on the object that holds this button, so a click acts on
    // its own row.
    button.OnClick().AddListener([&row] { row.Complete(); });
    row.buttonComplete = &button;
    // Relies on the label being the button's first child. It is created empty and gets the price
    // from the row's ticks.
    row.textComplete = button.GetGameObject().GetChild(0).GetComponent<engine::Text>();
    row.textComplete->SetFontSize(18);
    row.textComplete->SetColor(scene::ui::UpgradeButton2::COIN_LABEL_COLOR);
}

} // namespace

NextListPage& BuildNextListPage(engine::GameObject& content)
{
    auto& object = widgets::Rect("NextListPage", content, Place::Center({740, 400}));
    object.SetTag(NextListPage::TAG);
    // Switched off before the page component joins, while its template and container are still
    // unset. Awake builds the pool from itemTemplate, so that must be set before the page first
    // wakes.
    object.SetActive(false);
    auto& page = object.AddComponent<NextListPage>();
    page.itemTemplate = engine::Prefab("NextListItem", [](engine::GameObject& root) {
        scene::ui::WidgetParts::Rect(root).SetSizeDelta(ROW_SIZE);
        BuildRow(root);
    });
    auto& column = widgets::Rect("Items", object, Place::Stretch(10));
    auto& layout = column.AddComponent<engine::VerticalLayoutGroup>();
    layout.SetSpacing(8);
    layout.SetChildAlignment(engine::TextAnchor::UpperCenter);
    layout.SetChildControlWidth(false);
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandWidth(false);
    layout.SetChildForceExpandHeight(false);
    page.itemContainer = &column;
    return page;
}

} // namespace vorlApp::town
