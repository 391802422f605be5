/*
 * Checks the label that names the owner of the town shown. The fixture applies its texts and then
 * builds the label, which starts without an owner; the tests then pass players to SetData() and
 * read name, group, rank and logo.
 */
#include "HudScene.h"

#include "models/profiles/GroupProfile.h"
#include "models/profiles/UserProfileable.h"
#include "ui/hud/TownOwner.h"
#include "ui/widgets/Logo.h"

namespace {

using vorlApp::models::profiles::GroupProfile;
using vorlApp::models::profiles::UserProfileable;

class TownOwnerTest : public hud_test::HudTest {
protected:
    TownOwnerTest()
    {
        vorlApp::models::Localization::Texts texts;
        texts.InsertOrAssign("exitTown", "Back home");
        texts.InsertOrAssign("group.rank.2", "Vice");
        Apply({.i18n = std::make_shared<vorlApp::models::Localization>(std::move(texts), 1)});
        // Built after the texts: it asks for the owner as soon as it shows.
        owner = &scene::ui::TownOwner::Build(scene.canvas->GetGameObject());
    }

    scene::ui::TownOwner* owner = nullptr;
};

TEST_F(TownOwnerTest, ShowsTheOwnerWithTheirGroupAndTheWayHomeWithoutOne)
{
    EXPECT_EQ(owner->groupName->GetText(), "Back home") << "no scene root: no owner";
    EXPECT_FALSE(owner->logo->GetGameObject().ActiveSelf());

    auto group = std::make_shared<GroupProfile>();
    group->SetGroupID(5);
    // Tag and both names carry markup or plain text as a player could type it, to show that it
    // reaches the label as plain characters.
    group->SetTag("<b>A</b>");
    group->SetName("Alps");
    auto player = std::make_shared<UserProfileable>();
    player->SetUserID(9);
    player->SetName("<color=red>Eve</color>");
    player->SetGroup(group);
    // The rank number picks the text "group.rank.2", hence "Vice".
    player->SetGroupRank(2);
    owner->SetData(player);
    EXPECT_TRUE(owner->logo->GetGameObject().ActiveSelf());
    EXPECT_EQ(owner->groupRank->GetText(), "Vice");
    for (const engine::Text* text : {owner->username.Get(), owner->groupName.Get()})
        EXPECT_EQ(text->GetText().find("<noparse>"), 0u) << "a player's text is never read as tags: " << text->GetText();

    // The same player object is changed and passed again, so SetData() has to read it anew. The
    // rank is still 2, yet its text goes too, because it is shown only with a group.
    player->SetGroup(nullptr);
    owner->SetData(player);
    EXPECT_EQ(owner->groupName->GetText(), "");
    EXPECT_EQ(owner->groupRank->GetText(), "");
}

} // namespace
