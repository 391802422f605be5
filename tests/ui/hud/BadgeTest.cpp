/*
 * Tests the small count badges of the HUD by building them one at a time on plain elements and
 * feeding them models. Each helper fills a fresh user, group or town, gives it a higher version
 * and applies it; the test then reads the badge's caption, colour, sprite and active flag. Since a
 * model replaces the one before it, whatever a test leaves unset falls back to its default, which
 * is how counts return to zero. Badges stay referenced across several updates, so the tests also
 * cover what remains from the previous state.
 */
#include "HudScene.h"

#include "base/Errors.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/ui/Image.h"
#include "models/Constants.h"
#include "models/Group.h"
#include "ui/hud/badges/AchievementBubble.h"
#include "ui/hud/badges/BadgeBuilder.h"
#include "ui/hud/badges/BattleBubble.h"
#include "ui/hud/badges/DefenseBubble.h"
#include "ui/hud/badges/FriendBubble.h"
#include "ui/hud/badges/GroupBubble.h"
#include "ui/hud/badges/MenuBubble.h"
#include "ui/hud/badges/MenuQuestBubble.h"
#include "ui/hud/badges/MessageBubble.h"
#include "ui/hud/badges/NewsBubble.h"
#include "ui/hud/badges/QuestBubble.h"
#include "ui/hud/badges/TrainingBubble.h"
#include "ui/hud/badges/UnitBubble.h"

#include <functional>

namespace {

using vorlApp::models::Group;
using vorlApp::models::Town;
using vorlApp::models::User;

class BadgeTest : public hud_test::HudTest {
protected:
    // Builds the badge on its own 80 by 80 element and passes further arguments on to the builder,
    // such as the type of a MessageBubble. The result is a reference to a component of that
    // element, so it can be read again after each update.
    template<class T, class... Args>
    T& Badge(Args&&... args)
    {
        return scene::ui::BadgeBuilder::Build<T>(scene.Element("Button", 0, 0, 80, 80).GetGameObject(), std::forward<Args>(args)...);
    }

    static bool Shown(const engine::Component& badge) { return badge.GetGameObject().ActiveSelf(); }

    // Starts from an empty user each time, so the edit describes the complete state and not a
    // change to the last one. The ID stays 1001, which keeps it the same player, while the version
    // rises with each call.
    void ApplyUserWith(const std::function<void(User&)>& edit)
    {
        auto user = std::make_shared<User>();
        user->version = ++_userVersion;
        user->SetUserID(1001);
        edit(*user);
        Apply({.user = std::move(user)});
    }

    // A groupID of 0 stands for a player without a group. The rights default to NONE, so a test
    // about handling applications has to pass them.
    void ApplyGroup(int groupID, int applications, Group::Rights rights = Group::Rights::NONE)
    {
        auto group = std::make_shared<Group>();
        group->version = ++_groupVersion;
        group->SetGroupID(groupID);
        group->numUnreadApplications = applications;
        group->userRights = rights;
        Apply({.group = std::move(group)});
    }

    // Adds quests with IDs from 1 up, the completed ones first. With completed = 2 and open = 3,
    // quests 1 and 2 get progress 1 of the required 1 and quests 3 to 5 stay at 0.
    static void AddQuests(User& user, int completed, int open)
    {
        for (int i = 0; i < completed + open; ++i) {
            User::UserQuest quest;
            quest.questID = i + 1;
            User::UserQuest::QuestObjective objective;
            objective.required = 1;
            objective.progress = i < completed ? 1.0f : 0.0f;
            quest.objectives.push_back(objective);
            user.quests.push_back(quest);
        }
    }

    // Also numbers the towns of the training test; what matters is that each new model gets a
    // higher number than the one before.
    int _userVersion = 0;
    int _groupVersion = 0;
};

TEST_F(BadgeTest, CompletedQuestsWinOverUnreadOnes)
{
    auto& menuQuests = Badge<scene::ui::MenuQuestBubble>();
    auto& quests = Badge<scene::ui::QuestBubble>();
    ApplyUserWith([](User& user) {
        // Two completed quests compete with five unread ones: the caption must be 2, not 5 or
        // their sum, and the colour tells which count is meant.
        AddQuests(user, 2, 3);
        user.numUnreadQuests = 5;
    });
    EXPECT_EQ(menuQuests.caption->GetText(), "2");
    EXPECT_EQ(menuQuests.bubble->GetColor(), scene::ui::MenuQuestBubble::completedQuestsColor);
    EXPECT_TRUE(Shown(quests));

    ApplyUserWith([](User& user) {
        // Without a completed quest the caption falls back to the unread count, and the colour
        // changes with it.
        AddQuests(user, 0, 3);
        user.numUnreadQuests = 5;
    });
    EXPECT_EQ(menuQuests.caption->GetText(), "5") << "both claimed";
    EXPECT_EQ(menuQuests.bubble->GetColor(), scene::ui::MenuQuestBubble::unreadQuestsColor);

    // Open quests that are already read count for neither badge.
    ApplyUserWith([](User& user) { AddQuests(user, 0, 3); });
    EXPECT_FALSE(Shown(menuQuests));
    EXPECT_FALSE(Shown(quests));
}

TEST_F(BadgeTest, TheMenuSumsTheUnreadItemsOfThePlayerAndOnlyTheirOwnGroup)
{
    auto& menu = Badge<scene::ui::MenuBubble>();
    auto& quests = Badge<scene::ui::QuestBubble>();
    ApplyUserWith([](User&) {});
    EXPECT_FALSE(Shown(menu));

    // The rights are left at NONE, yet the menu counts the application; the group mark, in
    // contrast, asks for the right to edit members.
    ApplyGroup(77, 1);
    EXPECT_TRUE(Shown(menu)) << "one group application";
    EXPECT_FALSE(Shown(quests));

    // Four applications are ignored because the group ID is 0. This model stays applied through
    // the loop below, so there the menu can be lit by the user's counts alone.
    ApplyGroup(0, 4);
    EXPECT_FALSE(Shown(menu)) << "a group model of no group";

    const std::function<void(User&)> unread[] = {
        [](User& user) { user.numUnreadAchievements = 1; },
        [](User& user) { user.numUnreadBattles = 1; },
        [](User& user) { user.numUnreadMessages = 1; },
        [](User& user) { user.numUnreadQuests = 1; },
        [](User& user) { user.friendList.emplace_back().status = "pending"; },
    };
    for (const auto& edit : unread) {
        // The empty user clears the previous count first, so each edit has to light the badge by
        // itself.
        ApplyUserWith([](User&) {});
        ApplyUserWith(edit);
        EXPECT_TRUE(Shown(menu));
    }
    // A friend counts while the status is pending; a confirmed one leaves the sum at zero.
    ApplyUserWith([](User& user) { user.friendList.emplace_back().status = "confirmed"; });
    EXPECT_FALSE(Shown(menu));
}

TEST_F(BadgeTest, TheGroupMarkShowsUnseenApplicationsToThoseWhoMayHandleThem)
{
    ApplyUserWith([](User&) {});
    auto& mark = Badge<scene::ui::GroupBubble>();
    const struct {
        int groupID;
        int applications;
        Group::Rights rights;
        bool shown;
    } cases[] = {
        {77, 2, Group::Rights::EDIT_MEMBER, true},
        {77, 0, Group::Rights::EDIT_MEMBER, false},
        {77, 2, Group::Rights::WRITE_MAIL | Group::Rights::QUEUE_WAR, false},
        {0, 2, Group::Rights::EDIT_MEMBER, false},
    };
    for (const auto& c : cases) {
        ApplyGroup(c.groupID, c.applications, c.rights);
        EXPECT_EQ(Shown(mark), c.shown) << c.groupID << " " << c.applications << " " << int(c.rights);
    }
}

TEST_F(BadgeTest, CountBadgesHideAtZeroAndKeepTheirLastCount)
{
    auto& achievements = Badge<scene::ui::AchievementBubble>();
    auto& battles = Badge<scene::ui::BattleBubble>();
    auto& friends = Badge<scene::ui::FriendBubble>();
    ApplyUserWith([](User& user) {
        // Four digits, to check that the caption groups thousands: 1200 becomes "1,200".
        user.numUnreadAchievements = 1200;
        user.numUnreadBattles = 3;
        for (int i = 0; i < 2; ++i)
            user.friendList.emplace_back().status = "pending";
    });
    EXPECT_EQ(achievements.caption->GetText(), "1,200");
    EXPECT_EQ(battles.caption->GetText(), "3");
    EXPECT_EQ(friends.caption->GetText(), "2");
    // The fresh user has no unread achievements either, so that badge hides along with the
    // battles.
    ApplyUserWith([](User& user) { user.numUnreadBattles = 0; });
    EXPECT_FALSE(Shown(battles));
    // Hiding leaves the caption as it was; the next count above zero overwrites it.
    EXPECT_EQ(battles.caption->GetText(), "3");
    EXPECT_FALSE(Shown(achievements));
    ApplyUserWith([](User& user) { user.numUnreadBattles = 4; });
    EXPECT_TRUE(Shown(battles)) << "a hidden badge keeps listening";
    EXPECT_EQ(battles.caption->GetText(), "4");
}

TEST_F(BadgeTest, TownBadgesCountUnitsAndFreeTrainingPoints)
{
    auto con = std::make_shared<vorlApp::models::Constants>();
    con->version = 1;
    // The unit badges tell the two types apart by class: the trooper counts as battle, the gunner
    // as defense. The constants are applied before any town so that the classes are known when
    // units are counted.
    con->units.InsertOrAssign("trooper", {.type = "trooper", .clazz = "battle"});
    con->units.InsertOrAssign("gunner", {.type = "gunner", .clazz = "defense"});
    Apply({.con = con});
    auto& units = Badge<scene::ui::UnitBubble>();
    auto& defense = Badge<scene::ui::DefenseBubble>();
    auto& training = Badge<scene::ui::TrainingBubble>();
    // A negative gymEffect builds a town without a gym, which differs from a gym with an effect of
    // 0. The gunners stay at 7 in each town.
    auto applyTown = [this](int troopers, int recruitable, int gymEffect, int spent) {
        auto town = std::make_shared<Town>();
        town->version = ++_userVersion;
        town->units.InsertOrAssign("trooper", troopers);
        town->units.InsertOrAssign("gunner", 7);
        // Recruitable units are keyed by class, not by type as the units themselves are.
        town->recruitableUnits.InsertOrAssign("battle", recruitable);
        if (gymEffect >= 0) {
            Town::Building gym;
            gym.primaryEffect = gymEffect;
            town->buildings.InsertOrAssign("gym", gym);
        }
        Town::UnitTraining points;
        points.power = spent;
        town->training.InsertOrAssign("trooper", points);
        Apply({.town = std::move(town)});
    };
    const auto* image = units.GetComponent<engine::Image>();

    // The gym gives 5 training points and 2 are spent, so 3 are free. No trooper is there, yet the
    // unit badge stays visible at 0, unlike the count badges above.
    applyTown(0, 0, 5, 2);
    EXPECT_EQ(units.caption->GetText(), "0");
    EXPECT_TRUE(Shown(units)) << "shown as the layout has it";
    EXPECT_EQ(image->GetSprite(), engine::SpriteLibrary::Get("badge"));
    EXPECT_EQ(defense.caption->GetText(), "7");
    EXPECT_EQ(training.caption->GetText(), "3");

    // All 5 points are spent, so the training badge hides and keeps its old 3. The 4 recruitable
    // units swap the sprite of the unit badge, not its count.
    applyTown(12, 4, 5, 5);
    EXPECT_EQ(units.caption->GetText(), "12");
    EXPECT_EQ(image->GetSprite(), units.warning) << "units can be recruited";
    EXPECT_FALSE(Shown(training));
    EXPECT_EQ(training.caption->GetText(), "3");

    // A town without a gym is a normal state: the badge hides and nothing about it may reach the
    // log.
    applyTown(12, 0, -1, 0);
    EXPECT_FALSE(Shown(training)) << "no gym";
    EXPECT_FALSE(log.Contains("TrainingBubble"));
}

TEST_F(BadgeTest, MailBadgesCountThePlayersTheGroupsOrBothAndNewsItsOwn)
{
    using scene::ui::MessageBubble;
    auto applyGroupMail = [this](int groupID, int unread) {
        auto group = std::make_shared<Group>();
        group->version = ++_groupVersion;
        group->SetGroupID(groupID);
        group->numUnreadMessages = unread;
        Apply({.group = std::move(group)});
    };
    auto& all = Badge<MessageBubble>("all");
    auto& mine = Badge<MessageBubble>("user");
    auto& gangs = Badge<MessageBubble>("group");
    auto& news = Badge<scene::ui::NewsBubble>();
    ApplyUserWith([](User& user) {
        user.numUnreadMessages = 2;
        user.numUnreadNews = 1;
    });
    // With 2 messages for the player and 3 for the group, "all" shows 2 + 3 = 5 while the other
    // two show their own share.
    applyGroupMail(77, 3);
    EXPECT_EQ(all.caption->GetText(), "5");
    EXPECT_EQ(mine.caption->GetText(), "2");
    EXPECT_EQ(gangs.caption->GetText(), "3");
    EXPECT_TRUE(Shown(news));
    EXPECT_EQ(news.caption->GetText(), "1");

    applyGroupMail(0, 3);
    EXPECT_EQ(all.caption->GetText(), "2") << "a group model without a group is not the player's";
    EXPECT_FALSE(Shown(gangs));
    // The group model with ID 0 still carries 3 unread messages, so this also shows that they do
    // not keep "all" visible.
    ApplyUserWith([](User&) {});
    EXPECT_FALSE(Shown(all));
    EXPECT_FALSE(Shown(news));

    // Caught by hand because the message is checked as well as the type; reaching ADD_FAILURE
    // means nothing was thrown.
    try {
        Badge<MessageBubble>("mine");
        ADD_FAILURE() << "a wrong type is refused";
    } catch (const vorlApp::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "type = mine must be one of user, group or all");
    }
}

} // namespace
