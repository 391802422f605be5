/*
 * Builds the widget tree of the member editor in code and connects it to a MemberPage component. A
 * header with the close button and group name sits above three columns: the person, the rank
 * choice and the statistics. Each widget that MemberPage writes to or reads is stored in one of
 * its fields as it is created, and the buttons and toggles call back into the same component. The
 * tree is switched off at the end and holds no member data until MemberPage::SetData is called.
 */
#include "social/group/MemberPageBuilder.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "social/group/GroupParts.h"
#include "social/group/MemberPage.h"
#include "social/rank/RankToggle.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::social {
namespace {

namespace widgets = scene::ui::widgets;
using widgets::Place;

// The group ranks a member can hold: boss, vice and the two below.
constexpr int GROUP_RANKS = 4;

// Makes one selectable row: a box with its dot, a caption, and a RankToggle that ties the engine
// toggle to its rank number. That number is what MemberPage::SelectedRank returns and what is sent
// on saving.
RankToggle& BuildRankToggle(engine::GameObject& parent, engine::ToggleGroup& group, int rank, float y, MemberPage& page)
{
    auto& row = widgets::Rect("Rank" + std::to_string(rank), parent, {{0, 1}, {1, 1}, {0, 44}, {0, y}});
    auto& widgetsGroup = row.AddComponent<engine::CanvasGroup>();
    auto& box = widgets::Rect("Box", row, {{0, 0.5f}, {0, 0.5f}, {36, 36}, {24, 0}});
    auto& background = widgets::AddImage(box, "radio");
    background.SetType(engine::Image::Type::Simple);
    auto& check = GroupParts::Picture("Check", box, Place::Stretch(), "radio_dot");
    GroupParts::Caption("Label", row, {{0, 0}, {1, 1}, {-56, 0}, {28, 0}}, "group.rank." + std::to_string(rank), 20,
        engine::TextAnchor::MiddleLeft);
    // The whole row takes the tap.
    row.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
    auto& toggle = row.AddComponent<engine::Toggle>();
    toggle.SetTargetGraphic(&background);
    toggle.SetGraphic(&check);
    toggle.SetGroup(&group);
    // The starting state is set silently and before the listener is added, so building a row never
    // calls the page.
    toggle.SetIsOnWithoutNotify(false);
    // The page is captured by reference. That holds because the row is built below the page's own
    // root object.
    toggle.OnValueChanged().AddListener([&page](bool) { page.OnToggleChanged(); });
    auto& rankToggle = row.AddComponent<RankToggle>();
    rankToggle.toggle = &toggle;
    rankToggle.widgets = &widgetsGroup;
    rankToggle.rank = rank;
    return rankToggle;
}

} // namespace

MemberPage& BuildMemberPage(engine::GameObject& page, std::function<void()> close)
{
    auto& root = widgets::Rect("MemberPage", page, Place::Stretch());
    widgets::AddImage(root, "panel");
    auto& editor = root.AddComponent<MemberPage>();
    // The caller's function is moved into the button, so closing is the caller's business and
    // MemberPage has no handler for it.
    GroupParts::CaptionButton("Close", root, {{0, 1}, {0, 1}, {160, 52}, {96, -36}}, "back", "button_grey")
        .OnClick()
        .AddListener(std::move(close));
    editor.groupName = &GroupParts::Line("GroupName", root, {{0.5f, 1}, {0.5f, 1}, {700, 44}, {0, -36}}, 30);

    // The three columns split the width at about a third and two thirds by their anchors. With a
    // centred pivot, a column 90 shorter than the page and moved down by 35 leaves 80 free at the
    // top for the header and 10 at the bottom.
    auto& person = widgets::Rect("Member", root, {{0, 0}, {0.33f, 1}, {-20, -90}, {10, -35}});
    editor.memberIcon = &GroupParts::LogoAt("Logo", person, {{0.5f, 1}, {0.5f, 1}, {130, 130}, {0, -75}});
    // Both pictures start with the "empty" sprite; MemberPage::Refresh puts in the real ones.
    editor.memberRank = &GroupParts::Picture("RankIcon", person, {{0.5f, 1}, {0.5f, 1}, {40, 40}, {-90, -150}}, "empty");
    editor.memberStatusIcon = &GroupParts::Picture("Status", person, {{0.5f, 1}, {0.5f, 1}, {30, 30}, {90, -150}}, "empty");
    editor.memberName = &GroupParts::Line("Name", person, {{0, 1}, {1, 1}, {0, 40}, {0, -192}}, 28);
    editor.memberSince = &GroupParts::Line("Since", person, {{0, 1}, {1, 1}, {0, 30}, {0, -228}}, 20);
    // Its caption is the page's: leaving for the player's own entry, dismissal for another's.
    editor.removeButton = &widgets::TextButton("Remove", person, {{0.5f, 0}, {0.5f, 0}, {260, 56}, {0, 40}}, "", "button_red");
    // Relies on the button's text object being its first child. Anything inserted before it would
    // break this lookup, and with it the caption that Refresh writes.
    editor.removeText = editor.removeButton->GetGameObject().GetChild(0).GetComponent<engine::Text>();
    editor.removeText->SetFontSize(24);
    editor.removeButton->OnClick().AddListener([&editor] { editor.OnRemoveClick(); });

    auto& ranks = widgets::Rect("Ranks", root, {{0.34f, 0}, {0.63f, 1}, {0, -90}, {0, -35}});
    auto& group = ranks.AddComponent<engine::ToggleGroup>();
    // Having no rank selected must be possible. When Refresh moves from rank 2 to rank 4 it
    // switches 2 off before it reaches 4, so for a moment none is on; SelectedRank then gives 0
    // and saving is disabled.
    group.SetAllowSwitchOff(true);
    GroupParts::Caption("Title", ranks, {{0, 1}, {1, 1}, {0, 34}, {0, -20}}, "group.member.rank", 24);
    // Rows are 44 high and 50 apart: rank 1 lies at -90, rank 4 at -240, above the save button at
    // -300. A further rank would land at -290 and run into that button. Adding them in ascending
    // order also makes SelectedRank search from the highest standing down.
    for (int rank = 1; rank <= GROUP_RANKS; ++rank)
        editor.rankToggles.emplace_back(&BuildRankToggle(ranks, group, rank, -40.0f - 50.0f * static_cast<float>(rank), editor));
    editor.saveButton = &GroupParts::CaptionButton("Save", ranks, {{0.5f, 1}, {0.5f, 1}, {220, 56}, {0, -300}}, "save");
    editor.saveButton->OnClick().AddListener([&editor] { editor.OnSaveClick(); });

    auto& stats = widgets::Rect("Stats", root, {{0.64f, 0}, {1, 1}, {-20, -90}, {-10, -35}});
    widgets::AddImage(stats, "panel_dark");
    // Each entry pairs an object name and a caption key with the MemberPage field that receives
    // the value text, so a new statistic needs one entry here and one line in MemberPage::Refresh.
    const struct {
        const char* name;
        const char* key;
        engine::WeakRef<engine::Text> MemberPage::*field;
    } rows[] = {
        {"LastOnline", "group.member.stats.lastOnline", &MemberPage::lastOnline},
        {"OffensiveUnits", "group.member.stats.offensiveUnits", &MemberPage::offensiveUnits},
        {"DefensiveUnits", "group.member.stats.defensiveUnits", &MemberPage::defensiveUnits},
        {"Wars", "group.member.stats.wars", &MemberPage::gwTotal},
        {"Sectors", "group.member.stats.sectors", &MemberPage::gwSectors},
        {"Mvp", "group.member.stats.mvp", &MemberPage::gwMvp},
        {"Dangerous", "group.member.stats.dangerous", &MemberPage::gwDangerous},
        {"Active", "group.member.stats.active", &MemberPage::gwActive},
    };
    // The eight rows step down by 54 from -36, which puts the last at -414; at 40 high each leaves
    // a gap of 14.
    float y = -36;
    for (const auto& row : rows) {
        auto& line = widgets::Rect(row.name, stats, {{0, 1}, {1, 1}, {-30, 40}, {0, y}});
        GroupParts::Caption("Caption", line, {{0, 0}, {0.5f, 1}, {0, 0}, {0, 0}}, row.key, 20, engine::TextAnchor::MiddleLeft,
            GroupParts::LIGHT);
        // The pointer to member picks the field of this editor that the entry names, so one loop
        // can wire all the value texts.
        editor.*row.field = &GroupParts::Line("Value", line, {{0.5f, 0}, {1, 1}, {0, 0}, {0, 0}}, 20, engine::TextAnchor::MiddleRight,
            GroupParts::LIGHT);
        y -= 54;
    }
    // Hidden only after everything is wired; MyGroupPage::ShowMemberEditor fills the page and then
    // activates it.
    root.SetActive(false);
    return editor;
}

} // namespace vorlApp::social
