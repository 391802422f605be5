/*
 * Builds the object trees of the battle report window and of the page with the list of reports,
 * and hands their parts to the components that fill them. Report creates the window with its
 * animator, lays out banner, both sides, loot and buttons, and ties clicks and the animation's end
 * event to the report's methods. ReportList builds a tab collection whose first tab scrolls rows
 * made from a template. Both trees are left inactive for others to show. Object names are part of
 * the contract, because the animation clip finds its targets by their path.
 */
#include "battle/BattleReportBuilder.h"

#include <string>

#include "battle/BattleEntry.h"
#include "battle/BattleReport.h"
#include "battle/BattleReportScroller.h"
#include "battle/BattleReportsPage.h"
#include "battle/BattleWidgets.h"
#include "battle/PvpPagesBuilder.h"
#include "battle/RemainingUnit.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "town/PageParts.h"
#include "ui/widgets/InfiniteScroll.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/ShrinkToFit.h"
#include "ui/widgets/ResourceEntity.h"
#include "ui/widgets/Widgets.h"
#include "ui/windows/PageCollection.h"
#include "ui/windows/PageTabsBuilder.h"
#include "ui/windows/TabButton.h"

namespace battle {
namespace {

namespace widgets = scene::ui::widgets;
using widgets::Place;

// A light cream in spite of the name; it colours the result title on the banner.
constexpr engine::Color PAPER_INK{0.95f, 0.93f, 0.88f, 1};

std::shared_ptr<const engine::AnimationClip> ResultClip()
{
    // Built on the first call and shared afterwards, hence handed out as const.
    static const auto clip = [] {
        auto c = std::make_shared<engine::AnimationClip>(BattleReport::ANIMATION_STATE);
        // Paths start at the object that carries the animator, so "Frame" and "Frame/Banner" must
        // match the names given in Report. This track also needs the CanvasGroup that Report adds
        // to the frame.
        c->AddTrack("Frame", &engine::CanvasGroup::SetAlpha, {{0, 0}, {0.35f, 1}});
        // The banner grows from 0.4 past its full size to 1.1 at 0.45 seconds and settles at 1 at
        // 0.6.
        c->AddScale("Frame/Banner", {{0, {0.4f, 0.4f, 1}}, {0.45f, {1.1f, 1.1f, 1}}, {0.6f, {1, 1, 1}}});
        // Set at the banner's last key, so the intro's box appears when nothing moves any more.
        // The name must equal the one Report registers its handler for.
        c->AddEvent(0.6f, "OnReportAnimationEnd");
        return std::shared_ptr<const engine::AnimationClip>(c);
    }();
    return clip;
}

// One side of the report: picture, name, rank, group, losses and the remaining-unit cells.
void Side(BattleReport& report, engine::GameObject& frame, bool own)
{
    // In a frame 1240 wide the two panels of 560 cover 30 to 590 and 650 to 1210, which leaves 30
    // at the edges and 60 between them.
    const float x = own ? 30 : 650;
    auto& side = widgets::Rect(own ? "MySide" : "OpponentSide", frame, {{0, 1}, {0, 1}, {560, 300}, {x, -190}, {0, 1}});
    // Nearly black: the losses' pure red stays legible on it.
    widgets::AddImage(side, "panel_dark", {0.35f, 0.35f, 0.35f, 0.97f});
    auto& logo = widgets::Rect("Logo", side, {{0, 1}, {0, 1}, {84, 84}, {12, -12}, {0, 1}});
    scene::ui::Logo::Build(logo, {84, 84});
    auto& rank = widgets::Rect("RankIcon", side, {{0, 1}, {0, 1}, {32, 32}, {108, -50}, {0, 1}});
    // Rank 1 merely stands in until the report sets the sprite of the real rank in FillOwnSide or
    // Visit.
    engine::Image& rankIcon = widgets::AddImage(rank, "ranks/1");
    engine::Text& name = BattleWidgets::Line("Name", side, {{0, 1}, {0, 1}, {430, 34}, {108, -12}, {0, 1}}, 26);
    engine::Text& group = BattleWidgets::Line("GroupInfo", side, {{0, 1}, {0, 1}, {396, 26}, {146, -50}, {0, 1}}, 18);
    engine::Text& groupRank = BattleWidgets::Line("GroupRank", side, {{0, 1}, {0, 1}, {396, 24}, {146, -76}, {0, 1}}, 16);
    engine::Text& units = BattleWidgets::Line("Units", side, {{0, 1}, {0, 1}, {536, 30}, {12, -112}, {0, 1}}, 20);
    auto& cells = widgets::Rect("RemainingUnits", side, {{0, 0}, {1, 0}, {-24, 130}, {0, 14}, {0.5f, 0}});
    auto& remaining = own ? report.myRemainingUnits : report.opponentRemainingUnits;
    // The count must match the arrays of six in BattleReport, since the index below is not checked
    // against their size.
    for (int i = 0; i < 6; ++i) {
        // The positions run 44, 132 and so on to 484; a step of 88 leaves 4 between cells 84 wide.
        // The cell number is the index FillRemaining matches with its unit list.
        auto& cellObject = widgets::Rect("Cell" + std::to_string(i), cells, {{0, 0.5f}, {0, 0.5f}, {84, 124}, {44.0f + 88.0f * float(i), 0}});
        auto& cell = cellObject.AddComponent<RemainingUnit>();
        auto& icon = widgets::Rect("Icon", cellObject, {{0.5f, 1}, {0.5f, 1}, {72, 72}, {0, -4}, {0.5f, 1}});
        cell.unitIcon = &widgets::AddImage(icon, "unitIcons/trooper");
        cell.unitNumbers = &BattleWidgets::Line("Numbers", cellObject, {{0, 0}, {1, 0}, {0, 34}, {0, 6}, {0.5f, 0}}, 18,
                                                engine::TextAnchor::MiddleCenter);
        remaining[static_cast<std::size_t>(i)] = &cell;
    }
    // Both sides are built alike and differ in the fields they are stored in. A part added above
    // needs a line in both branches, or one side is never filled.
    if (own) {
        report.myLogo = logo.GetComponent<scene::ui::Logo>();
        report.myRankIcon = &rankIcon;
        report.myName = &name;
        report.myGroupInfo = &group;
        report.myGroupRank = &groupRank;
        report.myUnits = &units;
    } else {
        report.opponentLogo = logo.GetComponent<scene::ui::Logo>();
        report.opponentRankIcon = &rankIcon;
        report.opponentName = &name;
        report.opponentGroupInfo = &group;
        report.opponentGroupRank = &groupRank;
        report.opponentUnits = &units;
    }
}

engine::Prefab RowTemplate()
{
    // The function runs for a row's root object when one is made from the template, so it must not
    // rely on anything local to RowTemplate; it captures nothing.
    return engine::Prefab("BattleEntry", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({0, 84});
        auto& back = widgets::Rect("Back", root, Place::Stretch(3));
        widgets::AddImage(back, "panel_dark", {1, 1, 1, 0.9f});
        auto& row = root.AddComponent<BattleEntry>();
        auto& state = widgets::Rect("State", root, {{0, 0.5f}, {0, 0.5f}, {60, 60}, {42, 0}});
        // Pictures and empty labels here are starting values for the BattleEntry on the root,
        // which receives a reference to each part it has to fill.
        row.stateImage = &widgets::AddImage(state, "battleStates/0");
        row.stateText = &widgets::Label(state, "", 20);
        auto& logo = widgets::Rect("Logo", root, {{0, 0.5f}, {0, 0.5f}, {64, 64}, {120, 0}});
        scene::ui::Logo::Build(logo, {64, 64});
        row.opponentLogo = logo.GetComponent<scene::ui::Logo>();
        auto& rank = widgets::Rect("RankIcon", root, {{0, 0.5f}, {0, 0.5f}, {28, 28}, {174, -16}});
        row.opponentRankIcon = &widgets::AddImage(rank, "ranks/1");
        row.opponentName = &BattleWidgets::Line("Name", root, {{0, 0.5f}, {0, 0.5f}, {300, 30}, {310, 16}}, 22);
        row.opponentRankName = &BattleWidgets::Line("RankName", root, {{0, 0.5f}, {0, 0.5f}, {120, 26}, {252, -16}}, 16);
        row.opponentGroupName = &BattleWidgets::Line("GroupName", root, {{0, 0.5f}, {0, 0.5f}, {160, 26}, {400, -16}}, 16);
        row.timeText = &BattleWidgets::Line("Time", root, {{1, 0.5f}, {1, 0.5f}, {140, 30}, {-240, 0}}, 20, engine::TextAnchor::MiddleRight);
        auto& button = widgets::Rect("StateButton", root, {{1, 0.5f}, {1, 0.5f}, {140, 56}, {-84, 0}});
        row.stateButtonImage = &widgets::AddImage(button, "white");
        row.stateButtonText = &widgets::Label(button, "", 22);
        // The button is a child of the row's own object, so the plain pointer refers to a
        // component further up the same tree.
        BattleEntry* self = &row;
        button.AddComponent<engine::Button>().OnClick().AddListener([self] { self->OnButtonClick(); });
    });
}

} // namespace

scene::ui::FullscreenWindow& BattleReportBuilder::Report(engine::GameObject& layer)
{
    auto& object = widgets::Rect("BattleReport", layer, Place::Stretch());
    object.SetTag(BattleReport::TAG);
    // Inactive while it is being put together, so that the report's OnEnable finds its animator
    // set when the window is first shown.
    object.SetActive(false);
    // Before the report, which plays it when it is shown.
    auto& animator = object.AddComponent<engine::Animator>();
    auto& report = object.AddComponent<BattleReport>();
    // A dark sheet at 0.8 opacity behind the frame. It lies outside the frame and so does not fade
    // in with it.
    widgets::AddImage(object, "white", {0.05f, 0.06f, 0.1f, 0.8f});
    auto& frame = widgets::Rect("Frame", object, Place::Center({1240, 700}));
    // A smaller window shows the whole report, smaller.
    frame.AddComponent<scene::ui::ShrinkToFit>();
    // Lets the clip fade the whole frame with a single alpha value.
    frame.AddComponent<engine::CanvasGroup>();

    // The pivot at the top middle holds the upper edge in place while the clip scales the banner.
    auto& banner = widgets::Rect("Banner", frame, {{0.5f, 1}, {0.5f, 1}, {560, 110}, {0, -8}, {0.5f, 1}});
    auto& victory = widgets::Rect("Victory", banner, Place::Stretch());
    widgets::AddImage(victory, "battle_victory");
    // Lies exactly over the victory picture; Init shows one of the two. The small icons further
    // down are paired in the same way.
    auto& defeat = widgets::Rect("Defeat", banner, Place::Stretch());
    widgets::AddImage(defeat, "battle_defeat");
    report.victory = &victory;
    report.defeat = &defeat;
    report.resultText = &BattleWidgets::Line("ResultText", banner, {{0.5f, 0.5f}, {0.5f, 0.5f}, {380, 80}, {0, 0}}, 30, engine::TextAnchor::MiddleCenter);
    report.resultText->SetColor(PAPER_INK);
    // The banner reaches 280 to either side of the middle, and this icon, 64 wide around -330,
    // ends at -298, 18 clear of it.
    auto& victorySmall = widgets::Rect("VictorySmall", frame, {{0.5f, 1}, {0.5f, 1}, {64, 64}, {-330, -30}, {0.5f, 1}});
    widgets::AddImage(victorySmall, "icon_trophy").SetType(engine::Image::Type::Simple);
    auto& defeatSmall = widgets::Rect("DefeatSmall", frame, {{0.5f, 1}, {0.5f, 1}, {64, 64}, {-330, -30}, {0.5f, 1}});
    widgets::AddImage(defeatSmall, "battle_losses").SetType(engine::Image::Type::Simple);
    report.victorySmall = &victorySmall;
    report.defeatSmall = &defeatSmall;
    report.medEvacResult = &BattleWidgets::Line("MedEvacResult", frame, {{0.5f, 1}, {0.5f, 1}, {560, 30}, {0, -125}, {0.5f, 1}}, 20,
                                                engine::TextAnchor::MiddleCenter);
    report.medEvacResult->SetSupportRichText(true);

    Side(report, frame, true);
    Side(report, frame, false);
    // The losses carry colour markup from StringExtensions::Color, which would show as plain
    // characters without this.
    report.myUnits->SetSupportRichText(true);
    report.opponentUnits->SetSupportRichText(true);

    // The loot and rank points along the bottom.
    auto& loot = widgets::Rect("Loot", frame, {{0, 0}, {0, 0}, {900, 70}, {30, 110}, {0, 0}});
    // Pairs an icon with the report field its entity goes into, so a new kind of loot needs a line
    // here, a field in the report and an entry in FillLoot.
    const std::pair<const char*, engine::WeakRef<scene::ui::ResourceEntity> BattleReport::*> entries[] = {
        {"icon_money", &BattleReport::money},     {"icon_whisky", &BattleReport::whisky}, {"icon_bubbly", &BattleReport::bubbly},
        {"icon_schnaps", &BattleReport::schnaps}, {"icon_beer", &BattleReport::beer},     {"ranking", &BattleReport::rankPoints},
    };
    float x = 0;
    // Entities are 140 wide and 70 is half of that; the step of 148 leaves 8 between them. The
    // sixth stands at 810 and ends at 880, inside the row's 900.
    for (const auto& [icon, field] : entries) {
        auto& entity = widgets::Rect(std::string(icon), loot, {{0, 0.5f}, {0, 0.5f}, {140, 56}, {70 + x, 0}});
        scene::ui::ResourceEntity::Build(entity, icon);
        report.*field = entity.GetComponent<scene::ui::ResourceEntity>();
        x += 148;
    }

    auto& close = BattleWidgets::KeyButton("CloseButton", frame, {{1, 0}, {1, 0}, {200, 64}, {-130, 40}}, "battle.report.close");
    // Has to be set before SetCloseAction below, which puts the click listener on this button.
    report.closeButton = &close;
    auto& replay = widgets::Rect("ReplayButton", frame, {{1, 0}, {1, 0}, {64, 64}, {-270, 40}});
    widgets::AddImage(replay, "battle_replay").SetType(engine::Image::Type::Simple);
    report.replay = &replay.AddComponent<engine::Button>();
    // The capture refers to the report component itself, not to the local name, so it stays valid
    // after this function returns. The button sits below the report's object.
    report.replay->OnClick().AddListener([&report] { report.OnPlayClick(); });
    auto& revenge = BattleWidgets::KeyButton("StartRevenge", frame, {{0.5f, 0}, {0.5f, 0}, {220, 64}, {120, 40}}, "battle.report.revenge", "button_red");
    revenge.OnClick().AddListener([&report] { report.OnStartRevengeClick(); });
    report.startRevenge = &revenge;

    // Over the frame's buttons and under the intro's box, which is the one way on.
    auto& mask = widgets::Rect("IntroMask", frame, Place::Stretch());
    // Almost clear, so the report stays readable while the mask lies over the buttons.
    widgets::AddImage(mask, "white", {0, 0, 0, 0.01f});
    mask.SetActive(false);
    report.introMask = &mask;
    // In the bottom row, beside the close button, clear of the loot.
    auto& box = widgets::Rect("IntroBox", frame, {{0.5f, 0}, {0.5f, 0}, {420, 80}, {0, 56}});
    widgets::AddImage(box, "panel");
    auto& go = BattleWidgets::KeyButton("Continue", box, Place::Stretch(8), "battle.report.continue");
    go.OnClick().AddListener([&report] { report.OnIntroContinueClick(); });
    // PrepareForIntro shows the mask but not this box; the box waits for the end event of the
    // animation.
    box.SetActive(false);
    report.introBox = &box;

    // OnEnable plays the state by this same name, so both sides use the constant.
    animator.AddState(BattleReport::ANIMATION_STATE, ResultClip());
    report.ani = &animator;
    // The report holds the subscription, because the handler refers to that same report.
    report.animationEnd = animator.AddEventHandler("OnReportAnimationEnd", [&report](const engine::AnimationEvent&) { report.OnReportAnimationEnd(); });
    // Gives the close button its listener already now, so that it works before the first Init.
    // OnCloseClick, and with it the intro's button, relies on that listener too.
    report.SetCloseAction(nullptr);
    return report;
}

scene::ui::Page& BattleReportBuilder::ReportList(engine::GameObject& content)
{
    // Low enough that the window's tabs stay below the HUD's top bar.
    auto& object = widgets::Rect("BattleReportPages", content, Place::Center({980, 460}));
    object.SetTag(BattleReportsPage::COLLECTION_TAG);
    object.SetActive(false);
    auto& collection = object.AddComponent<scene::ui::PageCollection>();
    // The collection takes the look of its tab strip from this template, while a page brings its
    // own tab and icon, as set below.
    collection.tabContainerTemplate = scene::ui::PageTabsBuilder::Strip();

    auto& tab = widgets::Rect("BattleReportsPage", object, Place::Stretch());
    tab.SetTag(BattleReportsPage::TAG);
    tab.SetActive(false);
    auto& page = tab.AddComponent<BattleReportsPage>();
    page.tabIconEnabled = engine::SpriteLibrary::Get("icon_defense");
    page.tabTemplate = scene::ui::PageTabsBuilder::Tab("icon_defense", "battleReports");
    // Loaded in order, so the position in the list equals the number in the sprite's name, 0 to
    // 11.
    for (int i = 0; i < 12; ++i)
        page.stateSprites.push_back(engine::SpriteLibrary::Get("battleStates/" + std::to_string(i)));
    auto& list = widgets::Rect("ReportScroller", tab, Place::Stretch(10));
    scene::ui::InfiniteScroll::Build(list, RowTemplate(), 8, 88);
    // The list's builder gives it a size of its own: it fills the tab.
    if (auto* rect = list.GetComponent<engine::RectTransform>()) {
        // Stretched over the tab with 20 less in both directions, which gives back the margin of
        // 10 on every side: 960 by 440 in a tab of 980 by 460.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({-20, -20});
        rect->SetAnchoredPosition({0, 0});
    }
    // The scroller belongs on the object that holds the rows, so InfiniteScroll::Build must have
    // run by now and made a child of this name.
    engine::Transform* listContent = list.GetTransform().Find("Content");
    page.reportScroller = &listContent->GetGameObject().AddComponent<BattleReportScroller>();
    // Created after the list, so it lies over the rows.
    auto& hint = widgets::Rect("LoadingHint", tab, Place::Center({400, 60}));
    BattleWidgets::Caption(hint, "battleReports.loading", 26).SetColor(vorlApp::town::PageParts::INK);
    page.loadingHint = &hint;
    // Adds its tab to the same collection, after the reports' tab.
    PvpPagesBuilder::RevengesTab(object);
    return collection;
}

} // namespace battle
