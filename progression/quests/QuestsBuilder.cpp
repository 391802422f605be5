/*
 * Builds the quests window in code and wires the references its components need. The window gets
 * its frame, the tracking switch, the scrolling list and the hint for an empty list; BuildRow
 * serves as the list's row prefab, and one reward popup is shared by the rows. Clicks are
 * forwarded to the window, the row's entry or the popup. Parts that depend on data start hidden
 * and are shown by the components once they are bound.
 */
#include "progression/quests/QuestsBuilder.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/ProgressionParts.h"
#include "progression/quests/QuestEntry.h"
#include "progression/quests/QuestObjective.h"
#include "progression/quests/QuestReward.h"
#include "progression/quests/QuestRewardPopup.h"
#include "progression/quests/QuestScroller.h"
#include "progression/quests/Quests.h"
#include "ui/hud/QuestTrackerObjective.h"
#include "ui/widgets/InfiniteScroll.h"

namespace vorlApp::progression {
namespace {

namespace widgets = scene::ui::widgets;
using Parts = ProgressionParts;
using widgets::Place;

constexpr float ROW_HEIGHT = 150;
constexpr int ROW_COUNT = 6;
// The lines start 52 below the top with a step of 29 and a height of 28, so the third ends at 52 +
// 58 + 28 = 138. A fourth would end at 167, beyond the row height of 150.
constexpr int OBJECTIVE_LINES = 3;
constexpr engine::Color LIGHT = scene::ui::QuestTrackerObjective::COLOR_WIP;

// From the row's left edge, its top as the anchor.
Place Left(float x, float y, float w, float h)
{
    // Anchor and pivot are both the top left corner, so x and y place the element's own corner:
    // (16, -18) is 16 to the right and 18 down.
    return {{0, 1}, {0, 1}, {w, h}, {x, y}, {0, 1}};
}

// From the row's right edge.
Place Right(float x, float y, float w, float h)
{
    // Here x is negative to go inwards. The reward cell, at -150 and 200 wide, covers 150 to 350
    // from the right edge, which leaves the tracking button its place from 12 to 132.
    return {{1, 1}, {1, 1}, {w, h}, {x, y}, {1, 1}};
}

// Builds the cell and returns it for the entry to keep. The claim click goes to the entry and not
// to the cell, because the entry is what keeps claim and tracking requests apart.
QuestReward& BuildRewardCell(engine::GameObject& row, QuestEntry& entry)
{
    auto& object = widgets::Rect("Reward", row, Right(-150, -10, 200, 128));
    widgets::AddImage(object, "panel_dark");
    auto& cell = object.AddComponent<QuestReward>();
    cell.caption = &Parts::Line("Caption", object, {{0, 1}, {1, 1}, {-12, 26}, {0, -18}}, 18, engine::TextAnchor::MiddleCenter, LIGHT);
    cell.icon = &Parts::Picture("Icon", object, {{0, 1}, {0, 1}, {48, 48}, {40, -56}}, "empty");
    cell.amount = &Parts::Line("Amount", object, {{0, 1}, {1, 1}, {-80, 36}, {34, -56}}, 24, engine::TextAnchor::MiddleLeft, LIGHT);
    // Large enough a caption for white on the green button.
    auto& claim = Parts::Button("Claim", object, {{0.5f, 0}, {0.5f, 0}, {170, 46}, {0, 27}}, "questReward.claimButton",
        [&entry] { entry.OnClaimClick(); });
    cell.claimButton = &claim;
    // QuestReward::SetButton shows it again when a completed quest is bound.
    claim.GetGameObject().SetActive(false);
    return cell;
}

void BuildRow(engine::GameObject& root)
{
    auto& inner = widgets::Rect("Row", root, Place::Stretch(5));
    // The entry sits on the row object itself and not on the inner "Row", because QuestScroller
    // looks for it on the object the scroll hands over.
    auto& entry = root.AddComponent<QuestEntry>();
    entry.bg = &widgets::AddImage(inner, "white", QuestEntry::NORMAL_BG);
    entry.icon = &Parts::Picture("Icon", inner, Left(16, -18, 96, 96), "empty");
    auto& marker = widgets::Rect("NewMarker", inner, Left(8, -10, 40, 26));
    widgets::AddImage(marker, "badge");
    widgets::Label(marker, "!", 18);
    entry.newMarker = &marker;
    // The title takes the width left of the reward; the countdown stands under the progress bar.
    entry.title = &Parts::Line("Title", inner, {{0, 1}, {1, 1}, {-500, 36}, {-120, -8}, {0.5f, 1}}, 26, engine::TextAnchor::MiddleLeft,
        engine::Color::WHITE);
    entry.countdown = &Parts::Line("Countdown", inner, Right(-480, -96, 220, 30), 20, engine::TextAnchor::MiddleRight, LIGHT);
    for (int i = 0; i < OBJECTIVE_LINES; ++i) {
        // Half of 620 less the shift of 180 puts the left edge at 130, in line with the title (250
        // - 120) and clear of the quest picture, which ends at 112.
        auto& line = widgets::Rect("Objective" + std::to_string(i), inner, {{0, 1}, {1, 1}, {-620, 28}, {-180, -52.0f - 29 * i}, {0.5f, 1}});
        auto& objective = line.AddComponent<QuestObjective>();
        auto& bullet = widgets::Rect("Bullet", line, {{0, 0.5f}, {0, 0.5f}, {10, 10}, {8, 0}});
        objective.bullet = &widgets::AddImage(bullet, "circle");
        // Shares its centre with the bullet; QuestObjective::SetData shows one of the two.
        auto& done = widgets::Rect("Done", line, {{0, 0.5f}, {0, 0.5f}, {22, 22}, {8, 0}});
        objective.done = &widgets::AddImage(done, "check");
        objective.description = &Parts::Line("Description", line, {{0, 0}, {1, 1}, {-28, 0}, {14, 0}}, 20,
            engine::TextAnchor::MiddleLeft, LIGHT);
        // Without this, a row bound to a quest with fewer objectives could show lines that never
        // got any data.
        line.SetActive(false);
        entry.objectives.emplace_back(&objective);
    }
    auto& bar = Parts::Bar("Progress", inner, Right(-480, -60, 200, 30), scene::ui::QuestTrackerObjective::COLOR_DONE);
    entry.progress = &bar;
    // White on the green fill wants a large text.
    entry.progressText = &Parts::Line("ProgressText", bar.GetGameObject(), Place::Stretch(), 24, engine::TextAnchor::MiddleCenter,
        engine::Color::WHITE);
    entry.reward = &BuildRewardCell(inner, entry);
    // The handler keeps a plain reference to the entry, which lives on the same row as the button.
    auto& track = Parts::Button("Tracking", inner, Right(-12, -44, 120, 50), "quests.track", [&entry] { entry.OnTrackingClick(); },
        "button_blue");
    entry.trackingButton = &track;
}

QuestRewardPopup& BuildRewardPopup(engine::GameObject& root)
{
    auto& cover = widgets::Rect("RewardPopup", root, Place::Stretch());
    widgets::AddImage(cover, "white", {0, 0, 0, 0.55f});
    // The component sits on the cover, so showing and closing the popup switches the dimmed
    // background and the box together.
    auto& popup = cover.AddComponent<QuestRewardPopup>();
    auto& box = widgets::Rect("Box", cover, Place::Center({480, 380}));
    widgets::AddImage(box, "panel_dark");
    Parts::Caption("Title", box, {{0, 1}, {1, 1}, {-40, 50}, {0, -40}}, "questReward.popup.title", 30,
        engine::TextAnchor::MiddleCenter, engine::Color::WHITE);
    popup.icon = &Parts::Picture("Icon", box, Place::Center({150, 150}, {0, 30}), "empty");
    popup.additionalInfo = &Parts::Line("AdditionalInfo", box, {{0, 0}, {1, 0}, {-40, 44}, {0, 110}}, 28,
        engine::TextAnchor::MiddleCenter, engine::Color::WHITE);
    Parts::Button("Close", box, {{0.5f, 0}, {0.5f, 0}, {180, 56}, {0, 46}}, "ok", [&popup] { popup.OnCloseClick(); });
    cover.SetActive(false);
    return popup;
}

} // namespace

// Returns the window wired but inactive; showing it is left to the caller.
Quests& BuildQuests(engine::GameObject& layer)
{
    auto& root = widgets::Rect("Quests", layer, Place::Stretch());
    root.SetTag(Quests::TAG);
    // Done before the window component is added, so that it is not enabled while its references
    // are still empty.
    root.SetActive(false);
    auto& window = root.AddComponent<Quests>();
    Parts::Frame(root, "quests.title", [&window] { window.OnCloseClick(); });

    auto& toggle = widgets::Rect("TrackingToggle", root, {{0, 1}, {0, 1}, {360, 50}, {40, -100}, {0, 0.5f}});
    auto& toggleButton = toggle.AddComponent<engine::Button>();
    toggleButton.OnClick().AddListener([&window] { window.OnTrackingToggleClick(); });
    auto& on = Parts::Picture("TrackingOn", toggle, {{0, 0.5f}, {0, 0.5f}, {76, 40}, {40, 0}}, "toggle_on");
    // Lies exactly over the "on" picture; Quests::SetTracking keeps one of them active.
    auto& off = Parts::Picture("TrackingOff", toggle, {{0, 0.5f}, {0, 0.5f}, {76, 40}, {40, 0}}, "toggle_off");
    toggleButton.SetTargetGraphic(&on);
    window.trackingOn = &on.GetGameObject();
    window.trackingOff = &off.GetGameObject();
    // The label's left edge is at 48 + 48 = 96, past the switch pictures, which end at 40 + 38 =
    // 78.
    Parts::Caption("Label", toggle, {{0, 0}, {1, 1}, {-96, 0}, {48, 0}}, "setting_questTracking", 22, engine::TextAnchor::MiddleLeft);

    auto& board = widgets::Rect("Board", root, {{0, 0}, {1, 1}, {-60, -160}, {0, -50}});
    widgets::AddImage(board, "panel_dark");
    auto& view = widgets::Rect("List", board, Place::Stretch(8));
    scene::ui::InfiniteScroll::Build(view, engine::Prefab("QuestEntry", &BuildRow), ROW_COUNT, ROW_HEIGHT);
    // Set after Build, so these values are the ones that hold: the view fills the board less 16 in
    // width and in height.
    auto& viewRect = *view.GetComponent<engine::RectTransform>();
    viewRect.SetAnchors({0, 0}, {1, 1});
    viewRect.SetSizeDelta({-16, -16});
    // QuestScroller looks for the InfiniteScroll on its own object, so it has to be added to the
    // view's first child, which also holds the rows.
    auto& content = view.GetChild(0);
    window.questScroller = &content.AddComponent<QuestScroller>();

    auto& none = widgets::Rect("NoQuestsHint", board, Place::Center({700, 80}));
    Parts::Caption("Text", none, Place::Stretch(), "quests.none", 28, engine::TextAnchor::MiddleCenter, engine::Color::WHITE);
    none.SetActive(false);
    window.noQuestsHint = &none;

    QuestRewardPopup& popup = BuildRewardPopup(root);
    // The rows exist before the popup does, so they get their reference here. This reaches only
    // rows already under the content; one added later would have no popup.
    for (std::size_t i = 0; i < content.ChildCount(); ++i)
        if (auto* entry = content.GetChild(i).GetComponent<QuestEntry>())
            entry->rewardPopup = &popup;
    return window;
}

} // namespace vorlApp::progression
