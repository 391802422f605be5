/*
 * Builds the three seasonal pages as trees of UI objects and stores the live widgets in each page
 * component, which fills them in later. The builders go the same way: a hidden, tagged page
 * object, the page component on it, then texts, bars and buttons whose clicks are routed back to
 * the page. Strips are hung from the top edge, so their y values are negative and run downwards.
 * Sizes and offsets are worked out by hand for the fixed page size, so moving one strip means
 * checking its neighbours.
 */
#include "progression/events/EventPagesBuilder.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/ProgressionParts.h"
#include "progression/events/HalloweenBossDetailsPage.h"
#include "progression/events/HalloweenEventPage.h"
#include "progression/events/XmasEventPage.h"
#include "ui/hud/QuestTrackerObjective.h"
#include "ui/Translator.h"
#include "ui/widgets/ResourceEntity.h"

namespace vorlApp::progression {
namespace {

namespace widgets = scene::ui::widgets;
using Parts = ProgressionParts;
using widgets::Place;

constexpr engine::Vector2 PAGE_SIZE{740, 440};
constexpr engine::Color GOLD{242 / 255.0f, 194 / 255.0f, 48 / 255.0f, 1};
// Avatar items the Halloween event gives.
constexpr int HALLOWEEN_AVATAR_ITEMS[] = {13};

// A strip hung from the parent's top edge: it is anchored across the full width with its pivot at
// its own top, so y is where it starts and h grows downwards from there. The width is the parent's
// less the inset on both sides; in the 740 wide page the default 20 leaves 700, and 90 leaves 560.
Place Top(float y, float h, float inset = 20)
{
    return {{0, 1}, {1, 1}, {-2 * inset, h}, {0, y}, {0.5f, 1}};
}

// The object is switched off before the caller adds the page component and its widgets, so a page
// is wired completely before it is first shown.
engine::GameObject& PageObject(const char* name, const char* tag, engine::GameObject& content)
{
    auto& object = widgets::Rect(name, content, Place::Center(PAGE_SIZE));
    object.SetTag(tag);
    object.SetActive(false);
    return object;
}

} // namespace

HalloweenEventPage& BuildHalloweenEventPage(engine::GameObject& content)
{
    auto& object = PageObject("HalloweenEventPage", HalloweenEventPage::TAG, content);
    auto& page = object.AddComponent<HalloweenEventPage>();
    page.description = &Parts::Line("Description", object, Top(-6, 70), 22);
    // Keeps the font at the given size whatever the length of the translated text.
    page.description->SetResizeTextForBestFit(false);
    struct Row {
        const char* type;
        const char* icon;
        // Pointers to members let one loop wire the widgets of all three kinds into the page's
        // separate fields.
        engine::WeakRef<engine::Text> HalloweenEventPage::*progress;
        engine::WeakRef<engine::Button> HalloweenEventPage::*claim;
    };
    // The type strings reach OnClaimClick unchanged, which compares them with "spider" and "bat"
    // to find the button, so both places must use the same words.
    const Row rows[] = {
        {"spider", "icon_spider", &HalloweenEventPage::spidersProgress, &HalloweenEventPage::spiderClaimReward},
        {"bat", "icon_bat", &HalloweenEventPage::batsProgress, &HalloweenEventPage::batClaimReward},
        {"pumpkin", "icon_pumpkin", &HalloweenEventPage::pumpkinsProgress, &HalloweenEventPage::pumpkinClaimReward},
    };
    // Rows are 84 high and step by 94, which leaves gaps of 10. They start at -86, -180 and -274,
    // and the last ends at -358, just above the earned items at -370.
    float y = -86;
    for (const Row& row : rows) {
        auto& line = widgets::Rect(std::string("Row_") + row.type, object, Top(y, 84));
        widgets::AddImage(line, "panel_dark");
        Parts::Picture("Icon", line, {{0, 0.5f}, {0, 0.5f}, {64, 64}, {48, 0}}, row.icon);
        page.*row.progress = &Parts::Line("Progress", line, {{0, 0}, {1, 1}, {-320, -10}, {-40, 0}}, 30, engine::TextAnchor::MiddleCenter,
            engine::Color::WHITE);
        // The click handler captures its own copy, because a reference to the row would point into
        // an array that is gone once the builder returns.
        const std::string type = row.type;
        page.*row.claim = &Parts::Button("Claim", line, {{1, 0.5f}, {1, 0.5f}, {170, 56}, {-100, 0}}, "HalloweenEvent.claim",
            [&page, type] { page.OnClaimClick(type); });
        y -= 94;
    }
    auto& earned = widgets::Rect("Earned", object, Top(-370, 64));
    // Each picture is named by the item's id as text, such as "13". HalloweenEventPage::Refresh
    // parses the name back into the id, so it must stay a bare number.
    for (int id : HALLOWEEN_AVATAR_ITEMS) {
        // The item's icon comes from the sprite registry when the page shows it earned.
        auto& icon = Parts::Picture(std::to_string(id), earned, {{0.5f, 0.5f}, {0.5f, 0.5f}, {60, 60}, {0, 0}}, "empty");
        icon.GetGameObject().SetActive(false);
        page.avatarItemEarnedIndicators.emplace_back(&icon);
    }
    return page;
}

HalloweenBossDetailsPage& BuildHalloweenBossPage(engine::GameObject& content)
{
    auto& object = PageObject("HalloweenBossPage", HalloweenBossDetailsPage::TAG, content);
    auto& page = object.AddComponent<HalloweenBossDetailsPage>();
    auto& board = widgets::Rect("Boss", object, {{0, 0}, {0, 1}, {240, -40}, {140, 0}});
    widgets::AddImage(board, "panel_dark");
    Parts::Picture("Scarecrow", board, Place::Stretch(14), "events/scarecrow");

    // The board takes 20 to 260 of the page's 740 width. The details are 740 - 320 = 420 wide
    // around 370 + 140 = 510, so they run from 300 to 720.
    auto& details = widgets::Rect("Details", object, {{0, 0}, {1, 1}, {-320, -20}, {140, 0}});
    auto text = [&details](const char* name, float y, float h, int size) -> engine::Text& {
        return Parts::Line(name, details, {{0, 1}, {1, 1}, {0, h}, {0, y}, {0.5f, 1}}, size, engine::TextAnchor::MiddleLeft);
    };
    auto& story = text("Story", -6, 84, 22);
    // The story does not depend on the sector, so a Translator with its key fills it and the page
    // keeps no reference to it.
    story.GetGameObject().AddComponent<scene::ui::Translator>("HalloweenEvent.bossSector.text");
    Parts::Caption("UnitsLabel", details, {{0, 1}, {0.5f, 1}, {0, 40}, {0, -110}, {0.5f, 1}}, "HalloweenEvent.units", 24,
        engine::TextAnchor::MiddleLeft);
    page._txtUnitNum = &Parts::Line("Units", details, {{0.5f, 1}, {1, 1}, {0, 40}, {0, -110}, {0.5f, 1}}, 28, engine::TextAnchor::MiddleLeft);
    Parts::Caption("LootLabel", details, {{0, 1}, {0.5f, 1}, {0, 40}, {0, -160}, {0.5f, 1}}, "HalloweenEvent.loot", 24,
        engine::TextAnchor::MiddleLeft);
    auto& loot = widgets::Rect("Money", details, {{0.5f, 1}, {0.5f, 1}, {160, 36}, {80, -178}});
    // Build puts the ResourceEntity on the loot object itself, which is why it can be fetched from
    // there right afterwards and not before.
    scene::ui::ResourceEntity::Build(loot, "icon_money");
    page.money = loot.GetComponent<scene::ui::ResourceEntity>();
    page.money->textNum->SetColor(Parts::INK);
    auto& bar = Parts::Bar("Progress", details, {{0, 1}, {1, 1}, {0, 34}, {0, -230}, {0.5f, 1}}, scene::ui::QuestTrackerObjective::COLOR_DONE);
    page.progress = &bar;
    // A child of the bar stretched over it, so the percentage sits on top of the fill.
    page.progressText = &Parts::Line("ProgressText", bar.GetGameObject(), Place::Stretch(), 24, engine::TextAnchor::MiddleCenter);
    // The handler holds a plain reference to the page, which relies on the button sitting below
    // the page's own object.
    page._btnStartBattle = &Parts::Button("StartBattle", details, {{0.5f, 0}, {0.5f, 0}, {240, 64}, {0, 50}}, "HalloweenEvent.attack",
        [&page] { page.OnStartBattleClick(); }, "button_red");
    return page;
}

XmasEventPage& BuildXmasEventPage(engine::GameObject& content)
{
    auto& object = PageObject("XmasEventPage", XmasEventPage::TAG, content);
    auto& page = object.AddComponent<XmasEventPage>();
    // From the top down, the tree takes 20 to 170, the description 180 to 240 and the bar 256 to
    // 296. The claim button is anchored to the bottom edge instead.
    Parts::Picture("Tree", object, {{0.5f, 1}, {0.5f, 1}, {150, 150}, {0, -20}, {0.5f, 1}}, "events/xmasTree");
    page.description = &Parts::Line("Description", object, Top(-180, 60), 24);
    auto& bar = Parts::Bar("Progress", object, Top(-256, 40, 90), GOLD);
    page.progress = &bar;
    page.progressText = &Parts::Line("ProgressText", bar.GetGameObject(), Place::Stretch(), 24, engine::TextAnchor::MiddleCenter);
    page.claimReward = &Parts::Button("Claim", object, {{0.5f, 0}, {0.5f, 0}, {280, 64}, {0, 60}}, "xmasEvent.claim",
        [&page] { page.OnClaimClick(); });
    return page;
}

} // namespace vorlApp::progression
