/*
 * Builds the widget trees of the outpost page's sections in code and connects them to the section
 * classes. Each builder method starts with Section, which creates a hidden object with its
 * component and page, then adds the widgets and stores them in the section's fields. Clicks go to
 * the section's own handlers. Texts that never change get a Translator with a fixed key, while the
 * others are left for the section to write. The builder sets only the starting state; visibility,
 * values and changing colours belong to the sections' Refresh methods.
 */
#include "map/OutpostSectionsBuilder.h"

#include <string>

#include "engine/art/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "map/OutpostBuilding.h"
#include "map/OutpostPage.h"
#include "map/OutpostSectionBuildings.h"
#include "map/OutpostSectionHint.h"
#include "map/OutpostSectionList.h"
#include "map/OutpostSectionSell.h"
#include "map/OutpostSectionTransport.h"
#include "map/TransportEntry.h"
#include "map/TransportScroller.h"
#include "town/PageParts.h"
#include "ui/Translator.h"
#include "ui/widgets/InfiniteScroll.h"
#include "ui/widgets/UpgradeButton2.h"
#include "ui/widgets/UpgradeResource.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::map {

namespace widgets = scene::ui::widgets;
using town::PageParts;
using widgets::Place;

namespace {

constexpr engine::Color INK = PageParts::INK;
constexpr engine::Color RED{195 / 255.0f, 95 / 255.0f, 95 / 255.0f, 1};
constexpr int LIST_ROWS = 8;
// Used both for the height of a row and for the scroll list that places the rows; the two must
// agree, or rows would overlap or drift apart.
constexpr float LIST_ROW_HEIGHT = 44;

// The object is switched off before the component is added, so a section does not show while it is
// half wired. The page is set here; the widget fields are still empty when this returns, and the
// caller has to fill them.
template<class T>
T& Section(const char* name, engine::GameObject& area, OutpostPage& page)
{
    auto& object = widgets::Rect(name, area, Place::Stretch());
    object.SetActive(false);
    T& section = object.AddComponent<T>();
    section.parent = &page;
    return section;
}

// Draws the sprite whole and in its own proportions inside the place, so a picture that is not
// square leaves a margin instead of being stretched.
engine::Image& Picture(const char* name, engine::GameObject& parent, const Place& place, const std::string& sprite)
{
    auto& object = widgets::Rect(name, parent, place);
    auto& image = widgets::AddImage(object, sprite);
    image.SetType(engine::Image::Type::Simple);
    image.SetPreserveAspect(true);
    return image;
}

// For fixed labels only: the Translator is given the key once, and no reference to it is returned
// for changing it later.
engine::Text& Caption(engine::GameObject& parent, const Place& place, const char* key, int size, engine::Color color = INK,
                      engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter)
{
    engine::Text& text = PageParts::Line("Caption", parent, place, size, anchor, color);
    text.GetGameObject().AddComponent<scene::ui::Translator>(key);
    return text;
}

// A text over a button picture that the page colours and captions itself.
engine::Button& ActionButton(const char* name, engine::GameObject& parent, const Place& place, engine::Text*& caption)
{
    auto& object = widgets::Rect(name, parent, place);
    auto& back = widgets::AddImage(object, "white_button");
    auto& button = object.AddComponent<engine::Button>();
    // The background is the target graphic, so callers can tint the button through TargetGraphic.
    // The transport section does so on each change of state.
    button.SetTargetGraphic(&back);
    // Handed out through the parameter because callers treat it differently: two give it a
    // Translator, and the transport section keeps it to change the words.
    caption = &PageParts::Line("Caption", object, Place::Stretch(6), 24);
    return button;
}

// A badge over the section's corner that opens the opponent behind it.
engine::GameObject& Overlay(const char* name, engine::GameObject& parent, const char* icon, std::function<void()> onClick)
{
    // Anchored to the top right corner. Every overlay gets this same spot, so two in one section
    // must not show together.
    auto& object = widgets::Rect(name, parent, {{1, 1}, {1, 1}, {64, 64}, {-40, -36}});
    auto& back = widgets::AddImage(object, "panel_dark");
    back.SetColor({0.76f, 0.37f, 0.37f, 1});
    auto& button = object.AddComponent<engine::Button>();
    button.SetTargetGraphic(&back);
    Picture("Icon", object, Place::Stretch(8), icon);
    button.OnClick().AddListener(std::move(onClick));
    // Starts hidden; the section switches it on when there is an opponent to show.
    object.SetActive(false);
    return object;
}

OutpostBuilding& BuildingRow(const char* name, engine::GameObject& parent, int slot)
{
    // Rows are 58 high and 64 apart, which leaves a gap of 6. Slot 0 sits at -31, slot 1 at -95
    // and slot 3 at -223.
    auto& root = widgets::Rect(name, parent, {{0, 1}, {1, 1}, {0, 58}, {0, -31 - 64.0f * static_cast<float>(slot)}});
    auto& back = widgets::AddImage(root, "panel_dark");
    auto& row = root.AddComponent<OutpostBuilding>();
    auto& tap = root.AddComponent<engine::Button>();
    tap.SetTargetGraphic(&back);
    // The row is captured by reference, which holds because the row and this button are components
    // of the same object.
    tap.OnClick().AddListener([&row] { row.OnClick(); });
    row.outpostButton = &tap;

    row.image = &Picture("Image", root, {{0, 0.5f}, {0, 0.5f}, {50, 50}, {33, 0}}, "empty");
    row.titleText = &PageParts::Line("Title", root, {{0, 0.5f}, {0, 0.5f}, {170, 28}, {151, 12}}, 22, engine::TextAnchor::MiddleLeft);
    row.levelText = &PageParts::Line("Level", root, {{0, 0.5f}, {0, 0.5f}, {170, 24}, {151, -14}}, 18, engine::TextAnchor::MiddleLeft);

    engine::Slider& bar = PageParts::Bar("Additional", root, {{0, 0.5f}, {0, 0.5f}, {170, 28}, {331, 0}}, OutpostBuilding::DEFAULT_COLOR);
    row.additional = &bar;
    row.additionalInfo = &PageParts::Line("Info", bar.GetGameObject(), Place::Stretch(2), 18);

    // Two cells of 130 with a gap of 4 fill the width of 264, hence the centres at 65 and 199. The
    // common parent lets the row address both costs at once through costsContainer.
    auto& costs = widgets::Rect("Costs", root, {{0, 0.5f}, {0, 0.5f}, {264, 40}, {558, 0}});
    auto& money = widgets::Rect("Money", costs, {{0, 0.5f}, {0, 0.5f}, {130, 40}, {65, 0}});
    scene::ui::UpgradeResource::Build(money, "icon_money");
    // Set after Build, so that this size holds whatever size Build gave the widget.
    money.GetComponent<engine::RectTransform>()->SetSizeDelta({130, 40});
    row.money = money.GetComponent<scene::ui::UpgradeResource>();
    auto& time = widgets::Rect("Time", costs, {{0, 0.5f}, {0, 0.5f}, {130, 40}, {199, 0}});
    scene::ui::UpgradeResource::Build(time, "icon_time");
    time.GetComponent<engine::RectTransform>()->SetSizeDelta({130, 40});
    row.time = time.GetComponent<scene::ui::UpgradeResource>();
    row.costsContainer = &costs;

    // The icon, text and countdown of a running upgrade lie in the same strip as the costs, which
    // reach from 426 to 690. The two groups cannot be read together, so a change of position in
    // one has to take the other into account.
    auto& progress = widgets::Rect("UpgradeImage", root, {{0, 0.5f}, {0, 0.5f}, {36, 36}, {446, 0}});
    widgets::AddImage(progress, "icon_build").SetType(engine::Image::Type::Simple);
    row.upgradeImage = &progress;
    row.upgradeText = &PageParts::Line("UpgradeText", root, {{0, 0.5f}, {0, 0.5f}, {70, 30}, {505, 0}}, 20, engine::TextAnchor::MiddleLeft);
    auto& clock = widgets::Rect("Countdown", root, {{0, 0.5f}, {0, 0.5f}, {130, 30}, {620, 0}});
    row.countdownText = &PageParts::Line("Text", clock, Place::Stretch(), 20, engine::TextAnchor::MiddleLeft);
    row.countdown = &clock;

    // The button and the requirement text below both end 10 from the right edge and overlap, so
    // they are alternatives for the same place.
    auto& button = widgets::Rect("BtnUpgrade", root, {{1, 0.5f}, {1, 0.5f}, {166, 48}, {-93, 0}});
    scene::ui::UpgradeButton2::Build(button);
    button.GetComponent<engine::RectTransform>()->SetSizeDelta({166, 48});
    row.btnUpgrade = button.GetComponent<scene::ui::UpgradeButton2>();
    // The row takes the tap, not the button on it.
    if (auto* inner = row.btnUpgrade->button.Get())
        inner->OnClick().AddListener([&row] { row.OnClick(); });
    row.requirementText = &PageParts::Line("Requirement", root, {{1, 0.5f}, {1, 0.5f}, {440, 40}, {-230, 0}}, 20,
                                           engine::TextAnchor::MiddleRight, RED);
    return row;
}

// Builds one row of the history from a bare object, which is why it adds the RectTransform itself.
// The row is anchored to the top edge with its pivot at its own top, so it hangs down from its
// position and takes the full width of the list.
TransportEntry& EntryRow(engine::GameObject& root)
{
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, LIST_ROW_HEIGHT});
    widgets::AddImage(widgets::Rect("Back", root, Place::Stretch(2)), "panel_dark");
    auto& entry = root.AddComponent<TransportEntry>();
    entry.resultIcon = &Picture("Icon", root, {{0, 0.5f}, {0, 0.5f}, {36, 36}, {30, 0}}, "empty");
    // The columns split the width at 0.55 and 0.7. In the first, a size of -70 with an offset of
    // 35 moves only the left edge, by 70, which keeps the text clear of the icon that ends at 48.
    entry.resultText = &PageParts::Line("Result", root, {{0, 0}, {0.55f, 1}, {-70, -6}, {35, 0}}, 20, engine::TextAnchor::MiddleLeft);
    entry.amount = &PageParts::Line("Amount", root, {{0.55f, 0}, {0.7f, 1}, {-8, -6}, {0, 0}}, 20, engine::TextAnchor::MiddleRight);
    entry.dt = &PageParts::Line("Date", root, {{0.7f, 0}, {1, 1}, {-20, -6}, {0, 0}}, 18, engine::TextAnchor::MiddleRight,
                                {0.8f, 0.8f, 0.8f, 1});
    // The entry receives the whole set of pictures here, because a row of the recycling list is
    // reused for transports with different outcomes.
    entry.returnIcon = engine::SpriteLibrary::Get("truck");
    entry.razziaIcon = engine::SpriteLibrary::Get("icon_skull");
    entry.patrolIcon = engine::SpriteLibrary::Get("police");
    entry.blockIcon = engine::SpriteLibrary::Get("roadblock");
    entry.robberyIcon = engine::SpriteLibrary::Get("robber");
    return entry;
}

} // namespace

OutpostSectionBuildings& OutpostSectionsBuilder::Buildings(engine::GameObject& area, OutpostPage& page)
{
    auto& section = Section<OutpostSectionBuildings>("Buildings", area, page);
    engine::GameObject& object = section.GetGameObject();
    // The slot numbers set the order from top to bottom. Four rows reach about 252 down, so
    // another slot needs an area high enough for it.
    section.production = &BuildingRow("Production", object, 0);
    section.storage = &BuildingRow("Storage", object, 1);
    section.transport = &BuildingRow("Transport", object, 2);
    section.shop = &BuildingRow("Shop", object, 3);
    section.robberyOverlay = &Overlay("RobberyOverlay", object, "robber", [&section] { section.OnRobberyClick(); });
    return section;
}

OutpostSectionHint& OutpostSectionsBuilder::Hint(engine::GameObject& area, OutpostPage& page)
{
    auto& section = Section<OutpostSectionHint>("Hint", area, page);
    engine::GameObject& object = section.GetGameObject();
    Picture("Icon", object, {{0.5f, 1}, {0.5f, 1}, {72, 72}, {0, -50}}, "icon_map");
    // Stretches across the section with 40 free on either side.
    engine::Text& hint = PageParts::Line("HintText", object, {{0, 0.5f}, {1, 0.5f}, {-80, 90}, {0, 10}}, 24,
                                         engine::TextAnchor::MiddleCenter, INK);
    // The sentence contains an outpost's name and a translated text, so its length varies and it
    // must be able to break.
    hint.SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    section.hintText = &hint;
    engine::Text* caption = nullptr;
    engine::Button& start = ActionButton("BtnStart", object, {{0.5f, 0}, {0.5f, 0}, {260, 60}, {0, 48}}, caption);
    start.TargetGraphic()->SetColor(OutpostSectionTransport::GREEN);
    // This caption stays the same; what changes is the text above it and whether the button can be
    // pressed, both set in the section's Refresh.
    caption->GetGameObject().AddComponent<scene::ui::Translator>("outpost.hint.assign");
    // The section is captured by reference: the button lies below the section's own object in the
    // tree.
    start.OnClick().AddListener([&section] { section.OnStartClick(); });
    section.btnStart = &start;
    return section;
}

OutpostSectionList& OutpostSectionsBuilder::List(engine::GameObject& area, OutpostPage& page)
{
    auto& section = Section<OutpostSectionList>("List", area, page);
    engine::GameObject& object = section.GetGameObject();
    // A margin of 4 on each side, which is the same as the size of -8 that is restored after
    // Build.
    auto& view = widgets::Rect("TransportList", object, Place::Stretch(4));
    scene::ui::InfiniteScroll::Build(view, engine::Prefab("TransportEntry", [](engine::GameObject& root) { EntryRow(root); }), LIST_ROWS,
                                     LIST_ROW_HEIGHT);
    // The list's builder gives it a size of its own; here it fills the section.
    view.GetComponent<engine::RectTransform>()->SetSizeDelta({-8, -8});
    // The owner of the rows sits on the list's content, beside the recycling list.
    if (auto* list = view.GetComponentInChildren<scene::ui::InfiniteScroll>(true))
        section.transportScroller = &list->GetGameObject().AddComponent<TransportScroller>();
    // This hint and the one for an empty list each fill the section and start hidden.
    // OutpostSectionList turns them on and off, and the list with them, so that they do not lie
    // over each other.
    auto& loading = widgets::Rect("LoadingHint", object, Place::Stretch());
    Caption(loading, Place::Stretch(), "loading", 26);
    loading.SetActive(false);
    section.loadingHint = &loading;
    auto& none = widgets::Rect("NoDataHint", object, Place::Stretch());
    Caption(none, Place::Stretch(), "outpost.list.empty", 26);
    none.SetActive(false);
    section.noDataHint = &none;
    return section;
}

OutpostSectionSell& OutpostSectionsBuilder::Sell(engine::GameObject& area, OutpostPage& page)
{
    auto& section = Section<OutpostSectionSell>("Sell", area, page);
    engine::GameObject& object = section.GetGameObject();
    // Stays on the empty picture until the section is activated and finds the sprite for its ware.
    section.resourceIcon = &Picture("ResourceIcon", object, {{0, 0.5f}, {0, 0.5f}, {120, 120}, {90, 20}}, "empty");
    engine::Text& message = PageParts::Line("SellMessage", object, {{0, 1}, {1, 1}, {-220, 60}, {90, -36}}, 22, engine::TextAnchor::MiddleLeft, INK);
    message.SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    section.sellMessage = &message;

    // Three figures side by side: the stock, the price with its ratio and tendency, the total.
    auto figure = [&object](const char* name, float x, const char* key, const char* icon) -> engine::Text& {
        // Cells of 190 placed 200 apart leave a gap of 10: with centres at 300 and 500, the first
        // ends at 395 and the second begins at 405.
        auto& cell = widgets::Rect(name, object, {{0, 0.5f}, {0, 0.5f}, {190, 110}, {x, -4}});
        widgets::AddImage(cell, "panel_dark");
        Caption(cell, {{0, 1}, {1, 1}, {-12, 30}, {0, -20}}, key, 18, {0.85f, 0.85f, 0.85f, 1});
        Picture("Icon", cell, {{0, 0.5f}, {0, 0.5f}, {34, 34}, {28, -12}}, icon);
        // Returns the value's text, not the cell; whoever needs the cell goes through the text's
        // parent.
        return PageParts::Line("Value", cell, {{0, 0.5f}, {1, 0.5f}, {-60, 40}, {22, -12}}, 28, engine::TextAnchor::MiddleLeft);
    };
    // Read once while building, so the page's type must be set before this method is called; a
    // later change would leave the old icon in place.
    const std::string wareIcon = "icon_" + page.type;
    section.stored = &figure("Stored", 300, "outpost.sell.stored", wareIcon.c_str());
    section.price = &figure("Price", 500, "outpost.sell.price", "icon_money");
    section.total = &figure("Total", 700, "outpost.sell.total", "icon_money");
    // The ratio and the arrow belong inside the price cell. They share its lower edge, with the
    // ratio ending to the left of the arrow.
    if (engine::GameObject* priceCell = section.price->GetGameObject().Parent()) {
        section.ratio = &PageParts::Line("Ratio", *priceCell, {{0, 0}, {1, 0}, {-60, 26}, {-14, 16}}, 18, engine::TextAnchor::MiddleRight);
        section.tendency = &Picture("Tendency", *priceCell, {{1, 0}, {1, 0}, {24, 24}, {-22, 16}}, "arrow_up");
    }
    // Both arrows are loaded up front, and Refresh picks one by comparing the ratio with 1.
    section.tendencyUp = engine::SpriteLibrary::Get("arrow_up");
    section.tendencyDown = engine::SpriteLibrary::Get("arrow_down");
    // The last part of each name has to equal the ware's type, since OnActivate searches by it. A
    // ware missing from this list keeps the empty picture.
    for (const char* ware : {"whisky", "bubbly", "schnaps", "beer"})
        section.resources.push_back(engine::SpriteLibrary::Get(std::string("resources/") + ware));

    engine::Text* caption = nullptr;
    engine::Button& sell = ActionButton("BtnSell", object, {{1, 0}, {1, 0}, {240, 56}, {-140, 34}}, caption);
    sell.TargetGraphic()->SetColor(OutpostSectionTransport::GREEN);
    caption->GetGameObject().AddComponent<scene::ui::Translator>("outpost.sell.button");
    sell.OnClick().AddListener([&section] { section.OnSellClick(); });
    section.btnSell = &sell;
    return section;
}

OutpostSectionTransport& OutpostSectionsBuilder::Transport(engine::GameObject& area, OutpostPage& page)
{
    auto& section = Section<OutpostSectionTransport>("Transport", area, page);
    engine::GameObject& object = section.GetGameObject();
    engine::Text& message = PageParts::Line("TransportMessage", object, {{0, 1}, {1, 1}, {-120, 80}, {0, -50}}, 24, engine::TextAnchor::MiddleCenter, INK);
    // Ware, building and outpost names all go into this one message, so it may need more than one
    // line.
    message.SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    section.transportMessage = &message;
    section.truck = &Picture("Truck", object, {{0.5f, 0.5f}, {0.5f, 0.5f}, {64, 64}, {0, 12}}, "truck");
    section.truck->GetGameObject().SetActive(false);
    section.truckEmpty = &Picture("TruckEmpty", object, {{0.5f, 0.5f}, {0.5f, 0.5f}, {64, 64}, {0, 12}}, "truck");
    section.truckEmpty->GetGameObject().SetActive(false);

    // Maximum, direction and value are left to Refresh, as they depend on the outpost's duration
    // and the state of the drive.
    engine::Slider& bar = PageParts::Bar("Progress", object, {{0.5f, 0.5f}, {0.5f, 0.5f}, {640, 40}, {0, -10}}, OutpostBuilding::DEFAULT_COLOR);
    section.progress = &bar;
    // A child of the bar, so the text moves with it and lies within it.
    section.progressText = &PageParts::Line("ProgressText", bar.GetGameObject(), Place::Stretch(2), 22);

    engine::Text* caption = nullptr;
    engine::Button& action = ActionButton("Button", object, {{0.5f, 0}, {0.5f, 0}, {320, 60}, {0, 44}}, caption);
    action.OnClick().AddListener([&section] { section.OnButtonClick(); });
    section.button = &action;
    // Kept without a Translator, because the words change with the state and, during a drive, the
    // price changes with each tick. The colour is not set here either; Refresh paints it.
    section.buttonCaption = caption;
    // Both overlays occupy the same corner. That works because Refresh shows the roadblock only
    // when the outpost is not being robbed.
    section.roadblockOverlay = &Overlay("RoadblockOverlay", object, "roadblock", [&section] { section.OnRoadblockClick(); });
    section.robberyOverlay = &Overlay("RobberyOverlay", object, "robber", [&section] { section.OnRobberyClick(); });
    return section;
}

} // namespace vorlApp::map
