/*
 * Builds the construction overlay from a table of pages, each with a tag, a caption and a list of
 * building types. Every entry becomes a page with a grid, and every type in it a card that is also
 * recorded in the page's BuildPageItems. A card's widgets are stored in the fields of its
 * BuildItem, whose methods receive the clicks. The decorations page is added last and filled by
 * its own builder.
 */
#include "town/ConstructionPagesBuilder.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "town/BuildItem.h"
#include "town/BuildPageItems.h"
#include "town/DecorationPageBuilder.h"
#include "town/PageParts.h"
#include "ui/Build.h"
#include "ui/widgets/UpgradeButton2.h"
#include "ui/widgets/UpgradeResource.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::town {
namespace {

namespace widgets = scene::ui::widgets;
using widgets::Place;

constexpr engine::Color INK = PageParts::INK;
constexpr engine::Color WARNING = scene::ui::UpgradeResource::WARNING_COLOR;

// A rectangle from the card's top left corner.
Place TopLeft(float x, float y, float width, float height)
{
    // Anchors and pivot are all the top left corner, and y is negated because the axis points up.
    // TopLeft(10, 6, 270, 30) therefore covers 6 to 36 below the card's top edge, and the level
    // line starts right there at 36.
    return {{0, 1}, {0, 1}, {width, height}, {x, -y}, {0, 1}};
}

// The order of `types` is the order in which the cards are created.
struct PageOfRows {
    const char* tag;
    const char* caption;
    std::vector<const char*> types;
};

} // namespace

// Creates one 290 by 240 card. In this function `type` serves only as the name of the card's
// object and is not passed to the item in any other way.
BuildItem& BuildBuildItem(engine::GameObject& parent, const char* type)
{
    auto& card = widgets::Rect(type, parent, Place::Center({290, 240}));
    widgets::AddImage(card, "panel");
    auto& item = card.AddComponent<BuildItem>();

    item.titleText = &PageParts::Line("Title", card, TopLeft(10, 6, 270, 30), 22, engine::TextAnchor::MiddleLeft, INK);
    item.levelText = &PageParts::Line("Level", card, TopLeft(10, 36, 270, 24), 18, engine::TextAnchor::MiddleLeft, INK);

    auto& picture = widgets::Rect("Image", card, TopLeft(10, 64, 110, 100));
    auto& image = widgets::AddImage(picture, "empty");
    image.SetType(engine::Image::Type::Simple);
    image.SetPreserveAspect(true);
    item.image = &image;

    item.additional = &PageParts::Bar("Additional", card, TopLeft(128, 66, 152, 26), BuildItem::_defaultColor);
    item.additionalInfo = &PageParts::Line("Text", item.additional->GetGameObject(), Place::Stretch(), 16, engine::TextAnchor::MiddleCenter, INK);

    auto& costs = widgets::Rect("CostsContainer", card, TopLeft(124, 98, 160, 84));
    auto& moneyCell = widgets::Rect("Money", costs, TopLeft(0, 0, 160, 40));
    scene::ui::UpgradeResource::Build(moneyCell, "icon_money");
    item.money = moneyCell.GetComponent<scene::ui::UpgradeResource>();
    auto& timeCell = widgets::Rect("Time", costs, TopLeft(0, 42, 160, 40));
    scene::ui::UpgradeResource::Build(timeCell, "icon_time");
    item.time = timeCell.GetComponent<scene::ui::UpgradeResource>();
    item.costsContainer = &costs;

    // The upgrade icon, its text and the countdown lie inside the rectangle of the costs
    // container, which spans 98 to 182 from the top. Only one of the two sets can be shown without
    // overlap.
    auto& progress = widgets::Rect("UpgradeImage", card, TopLeft(128, 104, 34, 34));
    widgets::AddImage(progress, "icon_build").SetType(engine::Image::Type::Simple);
    item.upgradeImage = &progress;
    item.upgradeText = &PageParts::Line("UpgradeText", card, TopLeft(168, 104, 112, 34), 20, engine::TextAnchor::MiddleLeft, INK);
    item.countdown = &PageParts::Line("Countdown", card, TopLeft(128, 142, 152, 34), 20, engine::TextAnchor::MiddleLeft, INK);

    // Stretches along the bottom edge with a margin of 10 on each side. It covers 8 to 58 above
    // the edge, the same strip as the upgrade button, so the two exclude each other.
    item.requirementText = &PageParts::Line("RequirementText", card, {{0, 0}, {1, 0}, {-20, 50}, {0, 8}, {0.5f, 0}}, 18,
        engine::TextAnchor::MiddleCenter, WARNING);

    auto& buttonObject = widgets::Rect("BtnUpgrade", card, {{0.5f, 0}, {0.5f, 0}, {220, 64}, {0, 6}, {0.5f, 0}});
    scene::ui::UpgradeButton2::Build(buttonObject);
    auto* button = buttonObject.GetComponent<scene::ui::UpgradeButton2>();
    // Set after Build, so that this size is the one that stays. The pivot at the bottom middle
    // keeps the lower edge at 6, and a height of 54 puts the top at 60, exactly where the time
    // cell ends. A height of 64 would reach 70 and cover part of that cell.
    buttonObject.GetComponent<engine::RectTransform>()->SetSizeDelta({200, 54});
    item.btnUpgrade = button;
    if (engine::Button* tap = button->button.Get())
        tap->OnClick().AddListener([&item] { item.OnUpgradeButtonClick(); });

    // Under the title and the level, which say what is locked.
    auto& lock = widgets::Rect("LockPane", card, {{0, 0}, {1, 1}, {0, -62}, {0, -31}});
    widgets::AddImage(lock, "panel_dark", {1, 1, 1, 0.9f});
    auto& lockIcon = widgets::Rect("Icon", lock, Place::Center({64, 64}, {0, 10}));
    widgets::AddImage(lockIcon, "icon_lock").SetType(engine::Image::Type::Simple);
    lock.AddComponent<engine::Button>().OnClick().AddListener([&item] { item.OnLockPaneClick(); });
    lock.SetActive(false);
    item.lockPane = &lock;
    return item;
}

void BuildConstructionPages(scene::ui::Build& overlay)
{
    // A building type gets a card by being listed here, and a type listed twice would get two
    // cards.
    const PageOfRows pages[] = {
        {scene::ui::Build::DEFAULT_PAGE, "build.strategic", {"main", "barracks", "defense", "gym", "wall", "energy", "lawyer"}},
        {"build_production", "build.production", {"pizza", "butcher", "betwin", "hotel", "export", "variete", "veggie"}},
        {"build_storage", "build.storage", {"moneyDepot", "whisky", "bubbly", "schnaps", "beer"}},
    };
    for (const PageOfRows& entry : pages) {
        engine::GameObject& page = overlay.AddPage(entry.tag, entry.caption);
        auto& grid = page.AddComponent<engine::GridLayoutGroup>();
        // The grid sets the size and position of its children, so the centred place given in
        // BuildBuildItem has no effect here. The cell must match the 290 by 240 for which the
        // card's inner offsets are laid out.
        grid.SetCellSize({290, 240});
        grid.SetSpacing({12, 12});
        grid.SetChildAlignment(engine::TextAnchor::UpperCenter);
        auto& items = page.AddComponent<BuildPageItems>();
        for (const char* type : entry.types)
            items.buildItems.emplace_back(&BuildBuildItem(page, type));
    }
    BuildDecorationPage(overlay.AddPage("build_decorations", "decorations"));
}

} // namespace vorlApp::town
