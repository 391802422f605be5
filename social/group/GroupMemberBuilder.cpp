/*
 * Describes how a member row and an achievement icon are put together, and builds the grid that
 * holds such icons. Each template is a prefab whose function adds pictures, texts and buttons to a
 * given root, then stores pointers to them in the root's GroupMember or GroupAchievement
 * component. That component therefore has to be added before the parts that are assigned to it.
 */
#include "social/group/GroupMemberBuilder.h"

#include "engine/art/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "social/group/GroupAchievement.h"
#include "social/group/GroupMember.h"
#include "social/group/GroupParts.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/WidgetParts.h"

namespace vorlApp::social {

namespace widgets = scene::ui::widgets;
using widgets::Place;

engine::Prefab GroupMemberBuilder::MemberRowTemplate()
{
    return engine::Prefab("GroupMember", [](engine::GameObject& root) {
        scene::ui::WidgetParts::Rect(root).SetSizeDelta({420, MEMBER_ROW_HEIGHT});
        widgets::AddImage(root, "panel_dark");
        auto& row = root.AddComponent<GroupMember>();
        row.rankIcon = &GroupParts::Picture("RankIcon", root, {{0, 0.5f}, {0, 0.5f}, {30, 30}, {22, 0}}, "empty");
        row.userIcon = &GroupParts::LogoAt("Logo", root, {{0, 0.5f}, {0, 0.5f}, {50, 50}, {70, 0}});
        row.memberStatus = &GroupParts::Picture("Status", root, {{0, 0.5f}, {0, 0.5f}, {20, 20}, {104, -16}}, "empty");
        // The name area stretches with the row, less 180 in width and moved right by 35. With a
        // centred pivot in the 420 wide row it runs from 125 to 365, clear of the logo and status
        // at the left and ending where the action button begins.
        auto& name = widgets::Rect("Name", root, {{0, 0}, {1, 1}, {-180, 0}, {35, 0}});
        // Fully transparent, but still there as the surface the button is tapped on.
        name.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
        // The listener holds the row by reference, which works because the button sits below the
        // row's own object.
        name.AddComponent<engine::Button>().OnClick().AddListener([&row] { row.ShowProfile(); });
        row.memberName = &GroupParts::Line("Text", name, {{0, 0.5f}, {1, 1}, {0, 0}, {0, 0}}, 22, engine::TextAnchor::MiddleLeft,
            GroupParts::LIGHT);
        row.memberRank = &GroupParts::Line("Rank", name, {{0, 0}, {1, 0.5f}, {0, 0}, {0, 0}}, 17, engine::TextAnchor::MiddleLeft,
            GroupParts::LIGHT);
        auto& action = GroupParts::IconButton("Action", root, {{1, 0.5f}, {1, 0.5f}, {46, 46}, {-32, 0}}, "icon_info");
        row.memberAction = &action;
        // Relies on IconButton making its icon the first child; another child put before it would
        // be picked up here instead.
        row.memberActionIcon = action.GetGameObject().GetChild(0).GetComponent<engine::Image>();
        row.editIcon = engine::SpriteLibrary::Get("icon_settings");
        row.viewIcon = engine::SpriteLibrary::Get("icon_info");
        // A fresh row offers no action until the button's object is switched on.
        action.GetGameObject().SetActive(false);
    });
}

engine::Prefab GroupMemberBuilder::AchievementTemplate()
{
    return engine::Prefab("GroupAchievement", [](engine::GameObject& root) {
        scene::ui::WidgetParts::Rect(root).SetSizeDelta({ACHIEVEMENT_SIZE, ACHIEVEMENT_SIZE});
        auto& icon = widgets::AddImage(root, "icon_achievement");
        icon.SetType(engine::Image::Type::Simple);
        icon.SetPreserveAspect(true);
        auto& achievement = root.AddComponent<GroupAchievement>();
        achievement.icon = &icon;
        root.AddComponent<engine::Button>().OnClick().AddListener([&achievement] { achievement.OnClick(); });
    });
}

engine::GameObject& GroupMemberBuilder::AchievementGrid(engine::GameObject& parent, const Place& place)
{
    auto& grid = widgets::Rect("Achievements", parent, place);
    auto& layout = grid.AddComponent<engine::GridLayoutGroup>();
    // The same constant sizes the template's root, so an icon fills its cell exactly; change both
    // together.
    layout.SetCellSize({ACHIEVEMENT_SIZE, ACHIEVEMENT_SIZE});
    layout.SetSpacing({8, 8});
    layout.SetChildAlignment(engine::TextAnchor::UpperCenter);
    return grid;
}

} // namespace vorlApp::social
