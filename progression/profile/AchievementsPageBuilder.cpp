/*
 * Builds the achievements page of the profile window: a back button, three summary bars and a
 * scrolling list of two-tile rows. The page's controller and the window are linked to each other
 * first, then each widget is stored in the controller or tile field that later fills it. Rows are
 * not built directly but handed to the scroll as a prefab, with BuildRow making the tiles. No
 * achievement data is read here.
 */
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/ProgressionParts.h"
#include "progression/profile/AchievementEntity.h"
#include "progression/profile/AchievementRowEntity.h"
#include "progression/profile/AchievementScroller.h"
#include "progression/profile/AchievementsPageController.h"
#include "progression/profile/ProfilePagesController.h"
#include "progression/profile/ProfileWindowBuilder.h"
#include "ui/hud/QuestTrackerObjective.h"
#include "ui/widgets/InfiniteScroll.h"

namespace vorlApp::progression {
namespace {

namespace widgets = scene::ui::widgets;
using Parts = ProgressionParts;
using widgets::Place;

constexpr float ROW_HEIGHT = 170;
constexpr int ROW_COUNT = 5;
constexpr engine::Color LIGHT = scene::ui::QuestTrackerObjective::COLOR_WIP;
constexpr engine::Color GOLD{242 / 255.0f, 194 / 255.0f, 48 / 255.0f, 1};

// Anchor and pivot are both the parent's top left corner, so x counts to the right and y is
// negative going down.
Place At(float x, float y, float w, float h)
{
    return {{0, 1}, {0, 1}, {w, h}, {x, y}, {0, 1}};
}

// The two anchors give the tile's share of the row's width; the negative size keeps it 12 narrower
// and 10 lower than that share, which leaves the gaps between tiles.
AchievementEntity& BuildTile(const char* name, engine::GameObject& row, float anchorMin, float anchorMax)
{
    auto& root = widgets::Rect(name, row, {{anchorMin, 0}, {anchorMax, 1}, {-12, -10}, {0, 0}});
    // SetDisplayMode looks for this group on the tile's own object, so it belongs on the root and
    // not on the content.
    root.AddComponent<engine::CanvasGroup>();
    auto& tile = root.AddComponent<AchievementEntity>();
    auto& content = widgets::Rect("Content", root, Place::Stretch());
    widgets::AddImage(content, "panel_dark");
    tile._content = &content;
    tile._imgAchievement = &Parts::Picture("Icon", content, At(12, -14, 96, 96), "empty");
    tile._textTitle = &Parts::Line("Title", content, At(122, -8, 300, 34), 24, engine::TextAnchor::MiddleLeft, engine::Color::WHITE);
    tile._textDate = &Parts::Line("Date", content, {{1, 1}, {1, 1}, {140, 28}, {-12, -10}, {1, 1}}, 18,
        engine::TextAnchor::MiddleRight, LIGHT);
    // Starts at 122, right of the icon, and is 134 narrower than the content, so it ends 12 before
    // the right edge.
    tile._textDescription = &Parts::Line("Description", content, {{0, 1}, {1, 1}, {-134, 44}, {122, -44}, {0, 1}}, 19,
        engine::TextAnchor::UpperLeft, LIGHT);
    // Starting at 122 and 270 narrower than the content, the bar ends 148 before the right edge.
    // The score, 130 wide and 12 from that edge, takes up 142 of these, so a wider score needs a
    // shorter bar.
    tile._progress = &Parts::Bar("Progress", content, {{0, 0}, {1, 0}, {-270, 30}, {122, 40}, {0, 0.5f}}, scene::ui::QuestTrackerObjective::COLOR_DONE);
    // White on the green fill wants a large text.
    tile._textProgress = &Parts::Line("ProgressText", tile._progress->GetGameObject(), Place::Stretch(), 24,
        engine::TextAnchor::MiddleCenter, engine::Color::WHITE);
    auto& reward = widgets::Rect("Reward", content, {{1, 0}, {1, 0}, {120, 34}, {-12, 56}, {1, 0.5f}});
    tile._rewardContainer = &reward;
    tile._imgReward = &Parts::Picture("Coin", reward, {{0, 0.5f}, {0, 0.5f}, {30, 30}, {16, 0}}, "icon_coin");
    tile._textRewardVal = &Parts::Line("Value", reward, {{0, 0}, {1, 1}, {-40, 0}, {20, 0}}, 22, engine::TextAnchor::MiddleLeft, GOLD);
    tile._textRewardScore = &Parts::Line("Score", content, {{1, 0}, {1, 0}, {130, 28}, {-12, 22}, {1, 0.5f}}, 18,
        engine::TextAnchor::MiddleRight, LIGHT);
    return tile;
}

// Builds one list row, each tile taking half of the width. The row component must sit on the root,
// where the scroller looks for it.
void BuildRow(engine::GameObject& root)
{
    auto& row = root.AddComponent<AchievementRowEntity>();
    row.left = &BuildTile("Left", root, 0, 0.5f);
    row.right = &BuildTile("Right", root, 0.5f, 1);
}

} // namespace

void BuildAchievementsPage(engine::GameObject& root, ProfilePagesController& window)
{
    auto& object = widgets::Rect("AchievementsPage", root, {{0, 0}, {1, 1}, {-40, -100}, {0, -40}});
    // Switched off before the controller is added, so the page is built hidden.
    object.SetActive(false);
    auto& page = object.AddComponent<AchievementsPageController>();
    page._parent = &window;
    window.achievements = &page;

    Parts::Button("Back", object, At(0, 0, 160, 54), "back", [&page] { page.OnBackClick(); }, "button_grey");
    // Pairs a bar's name with the controller fields it fills, as member pointers, so one loop can
    // build and wire all three.
    struct Bar {
        const char* name;
        engine::WeakRef<engine::Slider> AchievementsPageController::*bar;
        engine::WeakRef<engine::Text> AchievementsPageController::*text;
    };
    const Bar bars[] = {
        {"Achievements", &AchievementsPageController::progressAcv, &AchievementsPageController::progressAcvText},
        {"Stages", &AchievementsPageController::progressStages, &AchievementsPageController::progressStagesText},
        {"Score", &AchievementsPageController::progressScore, &AchievementsPageController::progressScoreText},
    };
    // The three bars share the width right of the back button.
    auto& summary = widgets::Rect("Summary", object, {{0, 1}, {1, 1}, {-190, 60}, {95, 0}, {0.5f, 1}});
    float at = 0;
    for (const Bar& bar : bars) {
        // The cells start at 0, 1/3 and 2/3 of the width, each 20 narrower than its third.
        auto& cell = widgets::Rect(bar.name, summary, {{at, 0}, {at + 1.0f / 3, 1}, {-20, 0}, {0, 0}});
        page.*bar.text = &Parts::Line("Text", cell, {{0, 1}, {1, 1}, {0, 30}, {0, 0}, {0.5f, 1}}, 22, engine::TextAnchor::MiddleLeft);
        // The text takes the top 30 and the bar starts at 32, ending at 56 within the cell's 60.
        page.*bar.bar = &Parts::Bar("Bar", cell, {{0, 1}, {1, 1}, {0, 24}, {0, -32}, {0.5f, 1}}, GOLD);
        at += 1.0f / 3;
    }

    auto& board = widgets::Rect("Board", object, {{0, 0}, {1, 1}, {0, -80}, {0, -40}});
    widgets::AddImage(board, "panel_dark", {1, 1, 1, 0.35f});
    auto& view = widgets::Rect("List", board, Place::Stretch(6));
    scene::ui::InfiniteScroll::Build(view, engine::Prefab("AchievementRow", &BuildRow), ROW_COUNT, ROW_HEIGHT);
    // Placed after Build, so these anchors and the inset of 12 in each direction replace whatever
    // the rect had before.
    auto& rect = *view.GetComponent<engine::RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({-12, -12});
    // The scroller's Refresh looks for the InfiniteScroll on its own object, so it has to share
    // the object that carries it, here taken as the view's first child.
    page.acvScroller = &view.GetChild(0).AddComponent<AchievementScroller>();
}

} // namespace vorlApp::progression
