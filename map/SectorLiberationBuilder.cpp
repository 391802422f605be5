/*
 * Assembles the widget tree of the liberation window in code and hands the window component
 * references to the parts it later fills. BuildSectorLiberation creates the root first, because
 * the frame, the medal, the statistics, the rewards and the button hang below it. Stat makes one
 * line of the statistics block, and the REWARDS table drives the loop that makes the reward cells.
 * Nothing here sets result data: the texts and the medal stay blank until the window receives its
 * event.
 */
#include "map/SectorLiberationBuilder.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/LiberationRewardItem.h"
#include "map/SectorLiberation.h"
#include "town/PageParts.h"
#include "ui/Translator.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::map {

namespace widgets = scene::ui::widgets;
using town::PageParts;
using widgets::Place;

namespace {

// The reward rows the window offers, in order; a row the event gives nothing of stays hidden.
struct RewardRow {
    // The same string names the cell object and becomes the item's type, so it has to match the
    // reward name the item is filled by.
    const char* type;
    const char* icon;
};
constexpr RewardRow REWARDS[] = {{"rankPoints", "icon_medal"}, {"money", "icon_money"}, {"whisky", "icon_whisky"},
                                 {"bubbly", "icon_bubbly"},   {"schnaps", "icon_schnaps"}, {"beer", "icon_beer"},
                                 {"coin", "icon_coin"}};

// Makes an icon with a text to its right and returns the text, which the caller stores in the
// window. Rows hang from the top of the parent, so y is negative and marks the row's middle: -22
// with a height of 44 covers 0 to 44 below the top edge.
engine::Text& Stat(engine::GameObject& parent, const char* name, float y, const char* icon)
{
    auto& row = widgets::Rect(name, parent, {{0, 1}, {1, 1}, {0, 44}, {0, y}});
    auto& picture = widgets::Rect("Icon", row, {{0, 0.5f}, {0, 0.5f}, {34, 34}, {24, 0}});
    widgets::AddImage(picture, icon).SetType(engine::Image::Type::Simple);
    // The text is 56 narrower than the row and moved right by half of that, so it starts 56 from
    // the left, clear of the icon that ends at 41.
    return PageParts::Line("Text", row, {{0, 0}, {1, 1}, {-56, 0}, {28, 0}}, 24, engine::TextAnchor::MiddleLeft, PageParts::INK);
}

} // namespace

SectorLiberation& BuildSectorLiberation(engine::GameObject& layer)
{
    auto& root = widgets::Rect("SectorLiberation", layer, Place::Stretch());
    root.SetTag(SectorLiberation::TAG);
    root.SetActive(false);
    // Dims the game behind it and takes the taps meant for it.
    widgets::AddImage(root, "white", {0, 0, 0, 0.55f});
    auto& window = root.AddComponent<SectorLiberation>();

    auto& frame = widgets::Rect("Frame", root, Place::Center({760, 560}));
    widgets::AddImage(frame, "window_frame");
    auto& bar = widgets::Rect("TitleBar", frame, {{0, 1}, {1, 1}, {0, 72}, {0, -36}});
    widgets::AddImage(bar, "title_bar");
    PageParts::Line("Title", bar, Place::Stretch(8), 34).GetGameObject().AddComponent<scene::ui::Translator>("liberation.title");

    auto& medal = widgets::Rect("Medal", frame, {{0, 1}, {0, 1}, {220, 165}, {150, -190}});
    // The medal starts with a placeholder sprite, as the region is not known at build time.
    // Keeping the aspect lets pictures of other proportions fit the 220 by 165 box undistorted.
    window._imgMedal = &widgets::AddImage(medal, "empty");
    window._imgMedal->SetType(engine::Image::Type::Simple);
    window._imgMedal->SetPreserveAspect(true);
    window._txtRegionName = &PageParts::Line("RegionName", frame, {{0, 1}, {0, 1}, {260, 44}, {150, -300}}, 30,
                                              engine::TextAnchor::MiddleCenter, PageParts::INK);

    auto& stats = widgets::Rect("Stats", frame, {{1, 1}, {1, 1}, {420, 200}, {-240, -190}});
    // The four rows step by 48, which leaves 4 between rows of 44; the last one ends at 188 of the
    // block's 200.
    window._txtTime = &Stat(stats, "Time", -22, "icon_time");
    window._txtBattles = &Stat(stats, "Battles", -70, "icon_duel");
    window._txtKilled = &Stat(stats, "Killed", -118, "icon_skull");
    window._txtLost = &Stat(stats, "Lost", -166, "icon_heal");

    auto& rewards = widgets::Rect("Rewards", frame, {{0, 0}, {1, 0}, {-60, 120}, {0, 170}});
    widgets::AddImage(rewards, "panel_dark");
    // The rows shown side by side in the middle; a hidden one leaves no gap.
    auto& row = rewards.AddComponent<engine::HorizontalLayoutGroup>();
    row.SetSpacing(8);
    row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // Control and expansion are off in both directions, so the cells keep the size given to them
    // below.
    row.SetChildControlWidth(false);
    row.SetChildControlHeight(false);
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    // The panel is 60 narrower than the 760 frame, hence 700. Seven rewards give 100 each: cells
    // of 92 with six gaps of 8 take 692, so a full set still fits, and a longer table shrinks the
    // cells by itself.
    const float width = 700.0f / static_cast<float>(std::size(REWARDS));
    for (std::size_t i = 0; i < std::size(REWARDS); ++i) {
        auto& cell = widgets::Rect(std::string("Reward_") + REWARDS[i].type, rewards, Place::Center({width - 8, 100}));
        auto& icon = widgets::Rect("Icon", cell, {{0.5f, 1}, {0.5f, 1}, {48, 48}, {0, -30}});
        widgets::AddImage(icon, REWARDS[i].icon).SetType(engine::Image::Type::Simple);
        auto& item = cell.AddComponent<LiberationRewardItem>();
        item.type = REWARDS[i].type;
        item.amount = &PageParts::Line("Amount", cell, {{0, 0}, {1, 0}, {0, 34}, {0, 22}}, 24);
        window.rewards.emplace_back(&item);
    }

    engine::Button& close = widgets::TextButton("Close", frame, {{0.5f, 0}, {0.5f, 0}, {220, 64}, {0, 56}}, "");
    if (auto* caption = close.GetGameObject().GetComponentInChildren<engine::Text>(true))
        caption->GetGameObject().AddComponent<scene::ui::Translator>("ok");
    // The listener keeps a plain reference to the window, which relies on the button living in the
    // tree under the window's own object.
    close.OnClick().AddListener([&window] { window.OnCloseClick(); });
    return window;
}

} // namespace vorlApp::map
