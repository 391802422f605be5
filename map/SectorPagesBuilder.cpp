/*
 * Builds the three opponent pages as inactive objects under the window's content and wires their
 * fields and buttons. The helpers each make one recurring piece: the strip of units, a loot cell,
 * a translated button. NpcPage combines them into the layout the transport and outpost pages
 * share, while SectorDetails lays out its own, with more loot and a second button. The page
 * component is added before its widgets, since the helpers write straight into its fields and the
 * click listeners refer to it.
 */
#include "map/SectorPagesBuilder.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "map/OutpostDetailsPage.h"
#include "map/SectorDetailsPage.h"
#include "map/TransportDetailsPage.h"
#include "ui/widgets/UnitImage.h"
#include "town/PageParts.h"
#include "ui/Translator.h"
#include "ui/widgets/ResourceEntity.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::map {

namespace widgets = scene::ui::widgets;
using town::PageParts;
using widgets::Place;

namespace {

// The offsets below are worked out for this size, so a change here means checking them again.
constexpr engine::Vector2 PAGE_SIZE{720, 400};

// Returns a recipe rather than an object: the function inside runs on the root of a new icon, so
// nothing appears on the page until the template is used.
engine::Prefab UnitTemplate()
{
    return engine::Prefab("UnitImage", [](engine::GameObject& root) {
        // The root is handed in without going through widgets::Rect, so its rect and size are set
        // here.
        root.AddComponent<engine::RectTransform>().SetSizeDelta({56, 56});
        auto& image = widgets::AddImage(root, "icon_defense");
        image.SetType(engine::Image::Type::Simple);
        image.SetPreserveAspect(true);
        root.AddComponent<scene::ui::UnitImage>();
    });
}

// The opponent's strip: its units (one icon per defense type) and their total.
void Units(engine::GameObject& page, const Place& place, engine::WeakRef<engine::GameObject>& container, engine::WeakRef<engine::Text>& total,
           engine::Prefab& unitTemplate)
{
    // On a page 720 wide the callers' place gives a strip of 560, from 150 to 710, beside the
    // opponent's logo that ends at 120.
    auto& strip = widgets::Rect("Units", page, place);
    widgets::AddImage(strip, "panel_dark");
    // The 560 strip less 160 leaves 400 for the icons. Moved 70 to the left, they span 10 to 410,
    // and the total follows from 420 to 550.
    auto& icons = widgets::Rect("UnitContainer", strip, {{0, 0}, {1, 1}, {-160, -12}, {-70, 0}});
    auto& row = icons.AddComponent<engine::HorizontalLayoutGroup>();
    // Six icons of 56 fit the 400 units left of the total.
    row.SetSpacing(8);
    row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // The layout only places the icons; their size of 56 comes from the template.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    // The last three parameters are the page's own fields, filled here so that the page can create
    // the icons and write the total later.
    container = &icons;
    unitTemplate = UnitTemplate();
    auto& count = widgets::Rect("UnitNum", strip, {{1, 0.5f}, {1, 0.5f}, {130, 56}, {-75, 0}});
    auto& icon = widgets::Rect("Icon", count, {{0, 0.5f}, {0, 0.5f}, {36, 36}, {18, 0}});
    widgets::AddImage(icon, "icon_units").SetType(engine::Image::Type::Simple);
    total = &PageParts::Line("Text", count, {{0, 0}, {1, 1}, {-44, 0}, {22, 0}}, 28, engine::TextAnchor::MiddleLeft);
}

// Makes one icon with an amount and returns its component for the page to fill. Build has to leave
// a ResourceEntity on the cell, because it is fetched from there at the end.
scene::ui::ResourceEntity& Loot(engine::GameObject& parent, const char* name, const Place& place, const char* icon)
{
    auto& cell = widgets::Rect(name, parent, place);
    scene::ui::ResourceEntity::Build(cell, icon);
    // The cell's own builder sizes it; here it sits where the page puts it.
    cell.GetComponent<engine::RectTransform>()->SetSizeDelta(place.size);
    return *cell.GetComponent<scene::ui::ResourceEntity>();
}

// The caption is created empty and gets its text from the Translator by key, so no wording is
// fixed here. A button without a text child is left without a caption.
engine::Button& PageButton(const char* name, engine::GameObject& parent, const Place& place, const char* key, const char* sprite = "button")
{
    engine::Button& button = widgets::TextButton(name, parent, place, "", sprite);
    if (auto* caption = button.GetGameObject().GetComponentInChildren<engine::Text>(true))
        caption->GetGameObject().AddComponent<scene::ui::Translator>(key);
    return button;
}

// P can be any page component that has the fields unitContainer, txtUnitNum, unitTemplate and
// money and the method OnStartBattleClick. The result is the page itself, so a caller can add
// further parts to its object, as OutpostDetails does.
template<class P>
P& NpcPage(engine::GameObject& content, const char* name, const char* tag)
{
    auto& object = widgets::Rect(name, content, Place::Center(PAGE_SIZE));
    object.SetTag(tag);
    // The page stays hidden until it is opened; the tag set above is the name it is opened by.
    object.SetActive(false);
    auto& page = object.AddComponent<P>();
    auto& opponent = widgets::Rect("Opponent", object, {{0, 1}, {0, 1}, {96, 96}, {72, -70}});
    widgets::AddImage(opponent, "logo_npc").SetType(engine::Image::Type::Simple);
    Units(object, {{0, 1}, {1, 1}, {-160, 80}, {70, -70}}, page.unitContainer, page.txtUnitNum, page.unitTemplate);
    auto& loot = widgets::Rect("Loot", object, {{0.5f, 0.5f}, {0.5f, 0.5f}, {600, 60}, {0, -10}});
    widgets::AddImage(loot, "panel_dark");
    page.money = &Loot(loot, "Money", Place::Center({180, 40}), "icon_money");
    engine::Button& attack = PageButton("BtnAttack", object, {{0.5f, 0}, {0.5f, 0}, {260, 64}, {0, 56}}, "sector.attack");
    // The listener holds the page by reference, and the button sits under the page's own object.
    attack.OnClick().AddListener([&page] { page.OnStartBattleClick(); });
    return page;
}

} // namespace

SectorDetailsPage& SectorPagesBuilder::SectorDetails(engine::GameObject& content)
{
    auto& object = widgets::Rect("SectorDetailsPage", content, Place::Center(PAGE_SIZE));
    object.SetTag(SectorDetailsPage::TAG);
    object.SetActive(false);
    auto& page = object.AddComponent<SectorDetailsPage>();
    auto& opponent = widgets::Rect("Opponent", object, {{0, 1}, {0, 1}, {96, 96}, {72, -70}});
    widgets::AddImage(opponent, "logo_npc").SetType(engine::Image::Type::Simple);
    Units(object, {{0, 1}, {1, 1}, {-160, 80}, {70, -70}}, page.unitContainer, page.txtUnitNum, page.unitTemplate);

    // What the sector yields: money, then the four trade wares.
    auto& loot = widgets::Rect("Loot", object, {{0.5f, 0.5f}, {0.5f, 0.5f}, {680, 60}, {0, -10}});
    widgets::AddImage(loot, "panel_dark");
    // Positions are middles measured from the strip's left edge. Money covers 10 to 160; the wares
    // are 120 wide and 130 apart, from 165 to 675 of the 680.
    page.money = &Loot(loot, "Money", {{0, 0.5f}, {0, 0.5f}, {150, 40}, {85, 0}}, "icon_money");
    page.whisky = &Loot(loot, "Whisky", {{0, 0.5f}, {0, 0.5f}, {120, 40}, {225, 0}}, "icon_whisky");
    page.bubbly = &Loot(loot, "Bubbly", {{0, 0.5f}, {0, 0.5f}, {120, 40}, {355, 0}}, "icon_bubbly");
    page.schnaps = &Loot(loot, "Schnaps", {{0, 0.5f}, {0, 0.5f}, {120, 40}, {485, 0}}, "icon_schnaps");
    page.beer = &Loot(loot, "Beer", {{0, 0.5f}, {0, 0.5f}, {120, 40}, {615, 0}}, "icon_beer");

    // Two buttons of 250 with their middles at 140 on either side of the centre leave a gap of 30
    // between them.
    engine::Button& attack = PageButton("BtnAttack", object, {{0.5f, 0}, {0.5f, 0}, {250, 64}, {140, 56}}, "sector.attack");
    attack.OnClick().AddListener([&page] { page.OnStartBattleClick(); });
    engine::Button& change = PageButton("BtnChangeOpponent", object, {{0.5f, 0}, {0.5f, 0}, {250, 64}, {-140, 56}}, "map.change.button",
                                        "button_blue");
    change.OnClick().AddListener([&page] { page.OnChangeOpponentClick(); });
    page.btnChangeOpponent = &change;
    // A grey twin in exactly the same place as the change button, with a picture and caption but
    // no click handling. Keep both places equal, or the button would jump when one replaces the
    // other.
    auto& disabled = widgets::Rect("BtnChangeOpponentDisabled", object, {{0.5f, 0}, {0.5f, 0}, {250, 64}, {-140, 56}});
    widgets::AddImage(disabled, "button_grey");
    auto& disabledCaption = PageParts::Line("Text", disabled, Place::Stretch(6), 26, engine::TextAnchor::MiddleCenter, {0.85f, 0.85f, 0.85f, 1});
    disabledCaption.GetGameObject().AddComponent<scene::ui::Translator>("map.change.button");
    // The page starts with the live button visible; showing both at once would draw the twin over
    // it.
    disabled.SetActive(false);
    page.btnChangeOpponentDisabled = &disabled;
    return page;
}

TransportDetailsPage& SectorPagesBuilder::TransportDetails(engine::GameObject& content)
{
    return NpcPage<TransportDetailsPage>(content, "TransportDetailsPage", TransportDetailsPage::TAG);
}

OutpostDetailsPage& SectorPagesBuilder::OutpostDetails(engine::GameObject& content)
{
    OutpostDetailsPage& page = NpcPage<OutpostDetailsPage>(content, "OutpostDetailsPage", OutpostDetailsPage::TAG);
    engine::GameObject& object = page.GetGameObject();
    // The countdown takes 120 to 160 above the page's bottom edge, between the attack button,
    // which ends at 88, and the loot strip, which begins at 160.
    auto& clock = widgets::Rect("Countdown", object, {{0.5f, 0}, {0.5f, 0}, {260, 40}, {0, 140}});
    auto& icon = widgets::Rect("Icon", clock, {{0, 0.5f}, {0, 0.5f}, {34, 34}, {17, 0}});
    widgets::AddImage(icon, "icon_time").SetType(engine::Image::Type::Simple);
    page.countdown = &PageParts::Line("Text", clock, {{0, 0}, {1, 1}, {-44, 0}, {22, 0}}, 26, engine::TextAnchor::MiddleLeft, PageParts::INK);
    return page;
}

} // namespace vorlApp::map
