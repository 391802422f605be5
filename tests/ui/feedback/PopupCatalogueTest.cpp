#include "ui/feedback/PopupBuilders.h"

#include <fstream>
#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "core/serverEvent/AchievementEvent.h"
#include "core/serverEvent/BattleStartEvent.h"
#include "core/serverEvent/DurationItemExpiredEvent.h"
#include "core/serverEvent/GroupHofEvent.h"
#include "core/serverEvent/RankUpEvent.h"
#include "core/serverEvent/TransportRazziaEvent.h"
#include "core/serverEvent/UnlockChallengeEvent.h"
#include "core/serverEvent/UnlockUnitEvent.h"
#include "core/serverEvent/UserHofEvent.h"
#include "engine/platform/Culture.h"
#include "engine/ui/Image.h"
#include "models/Constants.h"
#include "models/PictureRegistry.h"
#include "ui/ResourceHolder.h"
#include "ui/ResourceHolderBuilder.h"
#include "ui/ResourcePictures.h"
#include "ui/feedback/AbstractFeedback.h"
#include "ui/feedback/RazziaFeedback.h"
#include "ui/feedback/FeedbackFixture.h"
#include "ui/widgets/StringExtensions.h"

namespace {

namespace events = vorlApp::core::serverEvent;
using scene::ui::StringExtensions;
using Effects = std::vector<std::string>;
using Texts = std::map<std::string, std::string>;

class PopupCatalogueTest : public uitest::FeedbackTest {
protected:
    PopupCatalogueTest()
    {
        vorlApp::models::PictureRegistry::SetInstance(std::make_shared<scene::ui::ResourcePictures>());
        std::ifstream file(std::string(VORL_SOURCE_DIR) + "/tools/devserver/fixtures/con.json");
        engine::Json con = engine::Json::parse(file);
        con["achievements"]["2"]["scores"] = {10, 2500, 3000};
        con["achievements"]["2"]["coinRewards"] = {0, 1200, 1500};
        vorlApp::models::ServerModels offer;
        offer.con = std::make_shared<vorlApp::models::Constants>(con.get<vorlApp::models::Constants>());
        vorlApp::models::Models::Apply(std::move(offer), vorlApp::models::Models::ApplyOrder::Answer);
        ApplyTexts({{"acv_2_title", "Pizza baker"}, {"acv_2_text", "Raise the pizzeria to level &&stageNum&&."},
            {"acv.points.pl", "points"}, {"shop_items_duration_title_pvpProtection", "Protection"}, {"rank_12", "Major"},
            {"rankUp.header", "You are now &&rank&&!"}, {"rankUp.message", "Well done, &&name&&."},
            {"outpost.tradeWare.beer", "&&num&& beer"}, {"feedback.message.razzia", "A razzia took &&loss&&."},
            {"hof.user.top", "Top ten! &&coins&& coins."}, {"attackWarning.text.warning", "&&username&&, attack!"},
            {"durationItemExpired.header", "&&type&& ran out"}, {"durationItemExpired.message", "Ended &&dtEnd&&."},
            {"units_sniper_name", "Sniper"}});
        holder = &scene::ui::BuildResourceHolder();
        Frames(1);
        Heard();
    }

    // The picture of the image at that path under the popup on screen, null for the empty one.
    const engine::Sprite* Picture(const std::string& path) const
    {
        auto* found = Queue().OnScreen()->GetTransform().Find(path);
        auto* image = found ? found->GetGameObject().GetComponent<engine::Image>() : nullptr;
        const auto& sprite = image ? image->GetSprite() : nullptr;
        return sprite == holder->emptySprite ? nullptr : sprite.get();
    }

    bool Shown(const std::string& path) const { return Queue().OnScreen()->GetTransform().Find(path)->GetGameObject().ActiveSelf(); }

    scene::ui::ResourceHolder* holder = nullptr;
};

TEST_F(PopupCatalogueTest, EachPopupFillsItsTextsFromItsEventAndSoundsOnScreen)
{
    struct Case {
        std::string popup;
        std::function<void()> fire;
        Texts texts;
        Effects sound;
    };
    const std::string protection = StringExtensions::Bold("Protection");
    const Case cases[] = {
        {"RankUpFeedback", [] { events::RankUpEvent e; e.newRank = 12; e.Fire(); },
            {{"Box/Header", "You are now Major!"}, {"Box/Text", "Well done, " + StringExtensions::Literal("Vera") + "."}},
            {"feedback"}},
        {"RazziaFeedback", [] { events::TransportRazziaEvent e; e.wareType = "beer"; e.amount = 40; e.Fire(); },
            {{"Box/Text", "A razzia took <color=#C35F5F><b>40 beer</b></color>."}}, {"feedback"}},
        {"UserHofFeedback", [] { events::UserHofEvent e; e.place = 7; e.coins = 1500; e.messageID = "hof.user.top"; e.Fire(); },
            {{"Box/Message", "Top ten! 1500 coins."}, {"Box/Amount/Text", "1,500"}}, {"victory"}},
        {"GroupHofFeedback", [] { events::GroupHofEvent e; e.place = 2; e.coins = 25000; e.messageID = "hof.user.top"; e.Fire(); },
            {{"Box/Message", "Top ten! 25000 coins."}, {"Box/Amount/Text", "25,000"}}, {"victory"}},
        {"DurationItemExpiredFeedback",
            [] {
                events::DurationItemExpiredEvent e;
                e.type = "pvpProtection";
                e.dtEnd = engine::DateTime(std::chrono::sys_days{std::chrono::year{2026} / 12 / 20} + std::chrono::hours(20));
                e.Fire();
            },
            {{"Box/Title", protection + " ran out"}, {"Box/Text", "Ended 12/20/2026 8:00 PM."}}, {"feedback"}},
        {"UnlockUnitFeedback", [] { events::UnlockUnitEvent e; e.unitType = "sniper"; e.Fire(); }, {{"Box/Title", "SNIPER"}},
            {"victory"}},
        {"UnlockChallengeFeedback", [] { events::UnlockChallengeEvent e; e.changeType = "whatever"; e.Fire(); }, {}, {"victory"}},
        {"AchievementFeedback",
            [] {
                events::AchievementEvent e;
                e.achievement.acvID = 2;
                e.achievement.stage = 2;
                e.Fire();
            },
            {{"Box/Header", "Pizza baker (2)"}, {"Box/Description", "Raise the pizzeria to level 10."},
                {"Box/Points", "2,500 points"}, {"Box/Coins/Text", "1,200"}},
            {"feedback"}},
        {"UnderAttackFeedback",
            [] {
                events::BattleStartEvent e;
                e.battleStart.battleID = 5;
                e.battleStart.dtEnd = vorlApp::App::ServerNow() + std::chrono::hours(1);
                e.Fire();
            },
            {{"Box/Text", StringExtensions::Literal("Vera") + ", attack!"}}, {}},
    };
    for (const Case& c : cases) {
        c.fire();
        EXPECT_EQ(Heard(), Effects{}) << c.popup << " waits silently";
        Queue().Next();
        ASSERT_EQ(OnScreen(), c.popup);
        for (const auto& [path, text] : c.texts)
            EXPECT_EQ(TextOnScreen(path), text) << c.popup << " " << path;
        EXPECT_EQ(Heard(), c.sound) << c.popup;
    }
    EXPECT_EQ(Queue().templates.size(), std::size(cases)) << "every popup of the queue is in the table";
}

TEST_F(PopupCatalogueTest, PicturesComeFromTheRegistry)
{
    events::RankUpEvent rankUp;
    rankUp.newRank = 5;
    rankUp.Fire();
    Queue().Show();
    EXPECT_EQ(Picture("Box/Icon"), holder->ranksNamed[5].get());
    EXPECT_NE(Picture("Box/Icon"), nullptr);

    events::UnlockUnitEvent unlocked;
    unlocked.unitType = "sniper";
    unlocked.Fire();
    Queue().Next();
    EXPECT_EQ(Picture("Box/Icon"), holder->unitIconsNamed["recon"].get()) << "a defense unit shows its battle pair's icon";
    EXPECT_EQ(Picture("Box/Icon"), Picture("Box/MirroredIcon"));
    EXPECT_NE(Picture("Box/Unit"), nullptr);
    EXPECT_EQ(Picture("Box/Unit"), Picture("Box/MirroredUnit"));
    EXPECT_EQ(Queue().OnScreen()->GetTransform().Find("Box/MirroredUnit")->LocalScale().x, -1);

    events::DurationItemExpiredEvent expired;
    expired.type = "pvpProtection";
    expired.Fire();
    Queue().Next();
    EXPECT_EQ(Picture("Box/Icon"), holder->durationIconsNamed["pvpProtection"].get());

    events::AchievementEvent first;
    first.achievement.acvID = 2;
    first.achievement.stage = 1;
    first.Fire();
    Queue().Next();
    EXPECT_EQ(Picture("Box/Icon"), holder->achievementsNamed[2].get());
    EXPECT_FALSE(Shown("Box/Coins/Icon")) << "no coins for this stage";
    EXPECT_FALSE(Shown("Box/Coins/Text"));
    EXPECT_TRUE(Shown("Box/Points"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

    rankUp.newRank = 40;
    rankUp.Fire();
    Queue().Next();
    EXPECT_EQ(OnScreen(), "RankUpFeedback");
    EXPECT_EQ(Picture("Box/Icon"), nullptr) << "a rank without a picture";
    EXPECT_TRUE(log.Contains("rank 40"));
}

TEST_F(PopupCatalogueTest, OnlyTheBadgeOfThePlaceIsSwitchedOn)
{
    for (int place : {1, 2, 3, 7}) {
        events::UserHofEvent e;
        e.place = place;
        e.coins = 10;
        e.messageID = "hof.user.top";
        e.Fire();
        Queue().Next();
        std::map<std::string, bool> badges;
        for (const char* badge : {"First", "Second", "Third", "TopTen"})
            badges[badge] = Shown(std::string("Box/") + badge);
        std::map<std::string, bool> expected{{"First", place == 1}, {"Second", place == 2}, {"Third", place == 3},
            {"TopTen", place > 3}};
        EXPECT_EQ(badges, expected) << place;
    }
}

TEST_F(PopupCatalogueTest, UnknownServerDataIsLoggedAndThePopupShowsWithoutItsPicture)
{
    events::UnlockUnitEvent unknown;
    unknown.unitType = "tank";
    unknown.Fire();
    Queue().Show();
    ASSERT_EQ(OnScreen(), "UnlockUnitFeedback");
    EXPECT_EQ(TextOnScreen("Box/Title"), "TANK");
    EXPECT_EQ(Picture("Box/Unit"), nullptr);
    EXPECT_TRUE(log.Contains("tank"));

    // A skin the catalogue lacks: the unit's icon shows, its picture in the skin does not.
    engine::Json user = Settings(true, false);
    user["skinItems"] = {{"arctic", true}};
    ApplyUser(2, user);
    events::UnlockUnitEvent recon;
    recon.unitType = "recon";
    recon.Fire();
    Queue().Next();
    EXPECT_NE(Picture("Box/Icon"), nullptr);
    EXPECT_EQ(Picture("Box/Unit"), nullptr);
    EXPECT_TRUE(log.Contains("arctic"));

    events::DurationItemExpiredEvent expired;
    expired.type = "goldRush";
    expired.Fire();
    Queue().Next();
    EXPECT_EQ(OnScreen(), "DurationItemExpiredFeedback");
    EXPECT_EQ(TextOnScreen("Box/Title"), StringExtensions::Bold("#shop_items_duration_title_goldRush") + " ran out") << "a missing text shows its key";
    EXPECT_EQ(Picture("Box/Icon"), nullptr);
}

TEST_F(PopupCatalogueTest, APopupGivenTheWrongEventIsRefused)
{
    events::RankUpEvent rankUp;
    EXPECT_THROW(scene::ui::BuildRazziaFeedback(*Queue().queueContainer.Get()).InitFromEvent(rankUp), std::invalid_argument);
}

} // namespace
