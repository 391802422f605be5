/*
 * Checks what the popups say, picture and sound like once the queue has built them from server
 * events. The fixture loads game data from the dev server's files, adds texts and builds the
 * resource holder; a test then fires an event, calls Show or Next and reads the popup on screen by
 * object path. Pictures are compared by address with the holder's sprites. Because Next closes one
 * popup and opens the following one, several events can be checked in a single test, but the log
 * keeps growing, so a check for no errors has to come before any bad data is fired.
 */
#include "ui/feedback/PopupBuilders.h"

#include <fstream>
#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "core/serverEvent/AchievementEvent.h"
#include "core/serverEvent/BattleStartEvent.h"
#include "core/serverEvent/ChallengeRankUpEvent.h"
#include "core/serverEvent/DurationItemExpiredEvent.h"
#include "core/serverEvent/GroupHofEvent.h"
#include "core/serverEvent/HalloweenRewardEvent.h"
#include "core/serverEvent/HalloweenTokenEvent.h"
#include "core/serverEvent/HappeningEndEvent.h"
#include "core/serverEvent/HappeningStartEvent.h"
#include "core/serverEvent/HappeningWinEvent.h"
#include "core/serverEvent/OutpostRobbedEvent.h"
#include "core/serverEvent/OutpostRobberyEvent.h"
#include "core/serverEvent/QuestDailyEvent.h"
#include "core/serverEvent/QuestEvent.h"
#include "core/serverEvent/RankUpEvent.h"
#include "core/serverEvent/TransportBlockEvent.h"
#include "core/serverEvent/TransportPatrolEvent.h"
#include "core/serverEvent/TransportRazziaEvent.h"
#include "core/serverEvent/UnlockChallengeEvent.h"
#include "core/serverEvent/UnlockUnitEvent.h"
#include "core/serverEvent/UserHofEvent.h"
#include "core/serverEvent/XmasRewardEvent.h"
#include "core/serverEvent/XmasStarEvent.h"
#include "engine/platform/Culture.h"
#include "engine/ui/Image.h"
#include "models/All.h"
#include "models/Constants.h"
#include "models/profiles/UserProfile.h"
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

// The base fixture's constructor runs first, so the UI root, the queue and the player "Vera"
// already exist when this one adds game data and pictures.
class PopupCatalogueTest : public uitest::FeedbackTest {
protected:
    PopupCatalogueTest()
    {
        // Popups ask this registry for their sprites, so the picture tests depend on the entry
        // installed here.
        vorlApp::models::PictureRegistry::Registry().Install("test", std::make_shared<scene::ui::ResourcePictures>());
        // The path starts at the source directory given at compile time, so the test does not
        // depend on the directory it is run from.
        std::ifstream file(std::string(VORL_SOURCE_DIR) + "/tools/devserver/fixtures/con.json");
        engine::Json con = engine::Json::parse(file);
        // Stages count from 1 and these lists from 0: stage 2 reads index 1, giving 2,500 points
        // and 1,200 coins, while stage 1 gives 0 coins, the case in which the coin display is
        // hidden.
        con["achievements"]["2"]["scores"] = {10, 2500, 3000};
        con["achievements"]["2"]["coinRewards"] = {0, 1200, 1500};
        // Only the constants are set in this batch. The user applied by the base fixture has to
        // survive it, since the popups still print "Vera".
        vorlApp::models::ServerModels offer;
        offer.con = std::make_shared<vorlApp::models::Constants>(con.get<vorlApp::models::Constants>());
        vorlApp::models::Models::Apply(std::move(offer), vorlApp::models::Models::ApplyOrder::Answer);
        // A name between && marks is replaced by the popup: "Bonus &&bonus&&%" becomes "Bonus 27%"
        // for rank 27. Some entries are left out on purpose, because a test checks that a missing
        // text shows its key.
        ApplyTexts({{"acv_2_title", "Pizza baker"}, {"acv_2_text", "Raise the pizzeria to level &&stageNum&&."},
            {"acv.points.pl", "points"}, {"shop_items_duration_title_pvpProtection", "Protection"}, {"rank_12", "Major"},
            {"rankUp.header", "You are now &&rank&&!"}, {"rankUp.message", "Well done, &&name&&."},
            {"outpost.tradeWare.beer", "&&num&& beer"}, {"feedback.message.razzia", "A razzia took &&loss&&."},
            {"hof.user.top", "Top ten! &&coins&& coins."}, {"attackWarning.text.warning", "&&username&&, attack!"},
            {"durationItemExpired.header", "&&type&& ran out"}, {"durationItemExpired.message", "Ended &&dtEnd&&."},
            {"units_sniper_name", "Sniper"}, {"feedback.message.patrol", "A patrol took &&loss&&."},
            {"npc", "The mafia"}, {"outpost.title.beer", "beer outpost"},
            {"outpostRobbery.feedback.text", "&&aggressor&& robs the &&wareType&&."},
            {"outpostRobbed.feedback.text", "&&aggressor&& robbed &&wareType&&."}, {"challenge.rankUp", "New challenge rank!"},
            {"challenge.rankBonus", "Bonus &&bonus&&%"}, {"quest.10", "Open the map"}, {"quest.11", "Train five units"},
            {"newQuest_name", "New daily quest: &&name&&"}, {"xmasEvent.title", "Christmas"},
            {"xmasEvent.text", "&&title&&: you found &&stars&&. &&needed&&"}, {"xmasEvent.stars.article", "a star"},
            {"xmasEvent.stars.number.sg", "1 star"}, {"xmasEvent.stars.number.pl", "&&num&& stars"},
            {"xmasEvent.needed", "&&needed&& to go."}, {"xmasEvent.ready", "Claim your reward!"},
            {"xmasEvent.reward.booster", "You won &&num&& &&name&&."}, {"booster_medkit_title", "Medkit"},
            {"xmasEvent.reward.avatar", "You won &&name&&. &&hint&&"},
            {"halloweenEvent.reward.decoration", "You won &&reward&&. &&hint&&"},
            {"halloweenEvent.reward.decoration_grave.details", "a grave"},
            {"halloweenEvent.reward.decoration.hint", "Place it in town."}, {"happening.started", "Started!"},
            {"happening.fight.description", "Win fights. "}, {"happening.end", "Ends"}, {"happening.fight.title", "Fight week"},
            {"happening.winner", "&&winner&& won with &&points&&."}, {"happening.ranking", "Ranking until &&end&&"},
            {"happening.winner.player", "Place &&place&&: &&coins&& coins, &&score&& points."}});
        std::ifstream allFile(std::string(VORL_SOURCE_DIR) + "/tools/devserver/fixtures/all.json");
        vorlApp::models::ServerModels global;
        global.all = std::make_shared<vorlApp::models::All>(engine::Json::parse(allFile).get<vorlApp::models::All>());
        vorlApp::models::Models::Apply(std::move(global), vorlApp::models::Models::ApplyOrder::Answer);
        // Kept so that the tests can compare a popup's sprite with the very object the holder
        // owns.
        holder = &scene::ui::BuildResourceHolder();
        Frames(1);
        // Throws away whatever sounded during the setup, so the first check of a test hears only
        // its own events.
        Heard();
    }

    // The picture of the image at that path under the popup on screen, null for the empty one.
    const engine::Sprite* Picture(const std::string& path) const
    {
        // A popup must be on screen. A missing object, an object without an image and the empty
        // sprite all give null, so a null result alone does not prove that the path exists.
        auto* found = Queue().OnScreen()->GetTransform().Find(path);
        auto* image = found ? found->GetGameObject().GetComponent<engine::Image>() : nullptr;
        const auto& sprite = image ? image->GetSprite() : nullptr;
        // The holder's empty sprite counts as no picture, so a result that is not null means
        // something is really drawn. The pointer is for comparing only and carries no ownership.
        return sprite == holder->emptySprite ? nullptr : sprite.get();
    }

    // Unlike Picture, this follows the path unchecked, so it must exist. It reads the object's own
    // switch and does not look at its parents.
    bool Shown(const std::string& path) const { return Queue().OnScreen()->GetTransform().Find(path)->GetGameObject().ActiveSelf(); }

    // Set at the end of the constructor and not owned by the test.
    scene::ui::ResourceHolder* holder = nullptr;
};

TEST_F(PopupCatalogueTest, EachPopupFillsItsTextsFromItsEventAndSoundsOnScreen)
{
    // One row for one popup: the event to fire, the expected text by object path, and the effects
    // heard when it appears. An empty sound list means the popup must come silently.
    struct Case {
        std::string popup;
        std::function<void()> fire;
        Texts texts;
        Effects sound;
    };
    const std::string protection = StringExtensions::Bold("Protection");
    // The colour codes are written out here rather than built with StringExtensions, so a changed
    // colour fails the test. The robbery rows name no aggressor, and the popup then prints the
    // "npc" text.
    const std::string mafia = "<color=#7A6500><b>The mafia</b></color>";
    const std::string blueBeer = "<color=#0069A0><b>beer outpost</b></color>";
    const std::string december20 = "12/20/2026 8:00 PM";
    // Day and hour are taken as UTC, and the expected text shows the same hour: at(20, 20) reads
    // "12/20/2026 8:00 PM", with no shift to a local time zone.
    auto at = [](int day, int hour) {
        return engine::DateTime(std::chrono::sys_days{std::chrono::year{2026} / 12 / day} + std::chrono::hours(hour));
    };
    // Numbers appear in two styles that must not be mixed up: the hall of fame message has a plain
    // "1500", while the amount box beside it groups the digits as "1,500". The challenge row
    // passes an arbitrary changeType and checks only the popup's name and sound.
    const Case cases[] = {
        {"RankUpFeedback", [] { events::RankUpEvent e; e.newRank = 12; e.Fire(); },
            {{"Box/Header", "You are now Major!"}, {"Box/Text", "Well done, " + StringExtensions::Literal("Vera") + "."}},
            {"feedback"}},
        {"RazziaFeedback", [] { events::TransportRazziaEvent e; e.wareType = "beer"; e.amount = 40; e.Fire(); },
            {{"Box/Text", "A razzia took <color=#A33F3F><b>40 beer</b></color>."}}, {"feedback"}},
        {"UserHofFeedback", [] { events::UserHofEvent e; e.place = 7; e.coins = 1500; e.messageID = "hof.user.top"; e.Fire(); },
            {{"Box/Message", "Top ten! 1500 coins."}, {"Box/Amount/Text", "1,500"}}, {"victory"}},
        {"GroupHofFeedback", [] { events::GroupHofEvent e; e.place = 2; e.coins = 25000; e.messageID = "hof.user.top"; e.Fire(); },
            {{"Box/Message", "Top ten! 25000 coins."}, {"Box/Amount/Text", "25,000"}}, {"victory"}},
        {"DurationItemExpiredFeedback",
            [] {
                events::DurationItemExpiredEvent e;
                e.type = "pvpProtection";
                // The same moment as at(20, 20), built in place because this lambda captures
                // nothing.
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
                // Stage 2 picks the second entries of the lists set in the constructor, 2500
                // points and 1200 coins, both shown with digit grouping.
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
                // Has to lie ahead: an attack that is already over is not queued, and the row
                // would then find no popup.
                e.battleStart.dtEnd = vorlApp::App::ServerNow() + std::chrono::hours(1);
                e.Fire();
            },
            {{"Box/Text", StringExtensions::Literal("Vera") + ", attack!"}}, {}},
        {"PatrolFeedback", [] { events::TransportPatrolEvent e; e.wareType = "beer"; e.amount = 1250; e.Fire(); },
            {{"Box/Text", "A patrol took <color=#A33F3F><b>1250 beer</b></color>."}}, {"feedback"}},
        {"OutpostRobberyFeedback", [] { events::OutpostRobberyEvent e; e.wareType = "beer"; e.Fire(); },
            {{"Box/Message", mafia + " robs the " + blueBeer + "."}}, {}},
        {"TransportBlockFeedback", [] { events::TransportBlockEvent e; e.wareType = "beer"; e.Fire(); },
            {{"Box/Message", mafia + " robs the " + blueBeer + "."}}, {}},
        {"OutpostRobbedFeedback", [] { events::OutpostRobbedEvent e; e.wareType = "beer"; e.amount = 1250; e.Fire(); },
            {{"Box/Message", mafia + " robbed <color=#0069A0><b><color=#00752A><b>1250</b></color> beer</b></color>."}}, {}},
        {"ChallengeRankUpFeedback", [] { events::ChallengeRankUpEvent e; e.newRank = 27; e.Fire(); },
            {{"Box/Title", "New challenge rank!"}, {"Box/Bonus", "Bonus 27%"}, {"Box/Rank/Text", "27"}}, {"feedback"}},
        {"QuestFeedback", [] { events::QuestEvent e; e.quest.questID = 10; e.Fire(); }, {{"Box/Header", "Open the map"}},
            {"newMessage"}},
        {"QuestDailyFeedback",
            [] {
                events::QuestDailyEvent e;
                e.quest.questID = 11;
                // The extra 30 seconds keep the timer at "01h 05m" although a little time passes
                // between firing and reading; with exactly 65 minutes it could already read "01h
                // 04m".
                e.quest.dtEnd = vorlApp::App::ServerNow() + std::chrono::minutes(65) + std::chrono::seconds(30);
                e.Fire();
            },
            {{"Box/Header", "New daily quest: Train five units"}, {"Box/Timer/Text", "01h 05m"}}, {"newMessage"}},
        {"XmasStarFeedback", [] { events::XmasStarEvent e; e.stars = 4; e.needed = 6; e.Fire(); },
            {{"Box/Text", "<b>Christmas</b>: you found 4 stars. 6 stars to go."}}, {"feedback"}},
        {"XmasRewardFeedback",
            [] {
                events::XmasRewardEvent e;
                // The class picks the sentence and the type picks the name in it: "booster" with
                // "medkit" leads to booster_medkit_title, "Medkit".
                e.clazz = "booster";
                e.type = "medkit";
                e.num = 3;
                e.Fire();
            },
            {{"Box/Text", "You won <color=#0069A0><b>3</b></color> <color=#0069A0><b>Medkit</b></color>."}}, {"feedback"}},
        {"HalloweenTokenFeedback",
            [] {
                events::HalloweenTokenEvent e;
                // Three different counts, so a counter wired to the wrong field shows up.
                e.spider = 1;
                e.bat = 3;
                e.pumpkin = 5;
                e.Fire();
            },
            {{"Box/Spiders/Text", "<color=#0069A0>1</color>"}, {"Box/Bats/Text", "<color=#0069A0>3</color>"},
                {"Box/Pumpkins/Text", "<color=#0069A0>5</color>"}},
            {"feedback"}},
        {"HalloweenRewardFeedback",
            [] {
                events::HalloweenRewardEvent e;
                e.clazz = "decoration";
                // The type becomes part of the text key,
                // halloweenEvent.reward.decoration_grave.details, which gives "a grave"; the hint
                // follows in smaller italics.
                e.type = "grave";
                e.Fire();
            },
            {{"Box/Text", "You won <color=#0069A0><b>a grave</b></color>. <size=24><i>Place it in town.</i></size>"}},
            {"feedback"}},
        {"HappeningStartFeedback",
            [at] {
                events::HappeningStartEvent e;
                // The type selects the happening.fight texts. The description ends in a space of
                // its own, which is what separates "Win fights." from "Ends" in the expected
                // message.
                e.type = "fight";
                e.dtEnd = at(20, 20);
                e.Fire();
            },
            {{"Box/Message", "<b>Started!</b>\nWin fights. Ends " + december20}}, {"feedback"}},
        {"HappeningEndFeedback",
            [] {
                events::HappeningEndEvent e;
                e.type = "fight";
                auto winner = std::make_shared<vorlApp::models::profiles::UserProfile>();
                // A player's name may contain markup. The message has to show it as typed, inside
                // the popup's own colour and bold tags, so the expected text passes it through
                // Literal.
                winner->SetName("<b>Lone</b> Wolf");
                winner->SetImage("3.1.5.0.0.31.14.0.7.2");
                e.winner = winner;
                e.winnerScore = 9000;
                e.Fire();
            },
            {{"Box/Message", "<b>Ends Fight week</b>\n<color=#00752A><b>" + StringExtensions::Literal("<b>Lone</b> Wolf") +
                                 "</b></color> won with <color=#0069A0>9,000</color>.\nRanking until "
                                 "<color=#0069A0><b>1/2/2030 12:00 AM</b></color>\n"}},
            {"feedback"}},
        {"HappeningWinFeedback",
            [] {
                events::HappeningWinEvent e;
                e.type = "fight";
                // The place, the coins and the score each have their own colour in the message,
                // and the coins are repeated without markup in the amount box.
                e.pos = 7;
                e.coins = 1500;
                e.score = 7000;
                e.Fire();
            },
            {{"Box/Message", "<b>Ends Fight week</b>\nPlace <color=#CC2123><b>7</b></color>: <color=#935A00><b>1,500</b></color> "
                             "coins, <color=#0069A0>7,000</color> points.\n"},
                {"Box/Amount/Text", "1,500"}},
            {"feedback"}},
    };
    for (const Case& c : cases) {
        c.fire();
        EXPECT_EQ(Heard(), Effects{}) << c.popup << " waits silently";
        // Closes the popup of the previous row and shows this one, so the sounds read afterwards
        // belong to this row alone.
        Queue().Next();
        // Stops the test on a mismatch, since the text paths below make sense only for the
        // expected popup.
        ASSERT_EQ(OnScreen(), c.popup);
        for (const auto& [path, text] : c.texts)
            EXPECT_EQ(TextOnScreen(path), text) << c.popup << " " << path;
        EXPECT_EQ(Heard(), c.sound) << c.popup;
    }
    // The rows name different popups and each was seen on screen, so equal counts mean full
    // coverage; a template added without a row fails here.
    EXPECT_EQ(Queue().templates.size(), std::size(cases)) << "every popup of the queue is in the table";
}

TEST_F(PopupCatalogueTest, PicturesComeFromTheRegistry)
{
    events::RankUpEvent rankUp;
    rankUp.newRank = 5;
    rankUp.Fire();
    Queue().Show();
    EXPECT_EQ(Picture("Box/Icon"), holder->ranksNamed[5].get());
    // Two null pointers would also pass the comparison above, so this makes sure that rank 5 has a
    // picture at all.
    EXPECT_NE(Picture("Box/Icon"), nullptr);

    events::UnlockUnitEvent unlocked;
    // A sniper shows the recon icon, so the expected sprite is looked up under another unit's name
    // than the one in the event.
    unlocked.unitType = "sniper";
    unlocked.Fire();
    Queue().Next();
    EXPECT_EQ(Picture("Box/Icon"), holder->unitIconsNamed["recon"].get()) << "a defense unit shows its battle pair's icon";
    EXPECT_EQ(Picture("Box/Icon"), Picture("Box/MirroredIcon"));
    EXPECT_NE(Picture("Box/Unit"), nullptr);
    EXPECT_EQ(Picture("Box/Unit"), Picture("Box/MirroredUnit"));
    // The right-hand copy uses the same sprite and is flipped by a negative x scale, so no second
    // picture is needed.
    EXPECT_EQ(Queue().OnScreen()->GetTransform().Find("Box/MirroredUnit")->LocalScale().x, -1);

    events::DurationItemExpiredEvent expired;
    expired.type = "pvpProtection";
    expired.Fire();
    Queue().Next();
    EXPECT_EQ(Picture("Box/Icon"), holder->durationIconsNamed["pvpProtection"].get());

    events::AchievementEvent first;
    first.achievement.acvID = 2;
    // The first stage has a coin reward of 0, so the coin icon and its number are hidden while the
    // points stay visible.
    first.achievement.stage = 1;
    first.Fire();
    Queue().Next();
    EXPECT_EQ(Picture("Box/Icon"), holder->achievementsNamed[2].get());
    EXPECT_FALSE(Shown("Box/Coins/Icon")) << "no coins for this stage";
    EXPECT_FALSE(Shown("Box/Coins/Text"));
    EXPECT_TRUE(Shown("Box/Points"));
    // Must come before the next event, whose missing picture is logged.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

    // The holder has no picture for rank 40. The popup must still appear, with the empty sprite,
    // and the log must name the rank.
    rankUp.newRank = 40;
    rankUp.Fire();
    Queue().Next();
    EXPECT_EQ(OnScreen(), "RankUpFeedback");
    EXPECT_EQ(Picture("Box/Icon"), nullptr) << "a rank without a picture";
    EXPECT_TRUE(log.Contains("rank 40"));
}

TEST_F(PopupCatalogueTest, OnlyTheBadgeOfThePlaceIsSwitchedOn)
{
    // Places 1 to 3 have a badge each; 7 stands for the places after them, which share TopTen.
    for (int place : {1, 2, 3, 7}) {
        events::UserHofEvent e;
        e.place = place;
        e.coins = 10;
        e.messageID = "hof.user.top";
        e.Fire();
        Queue().Next();
        std::map<std::string, bool> badges;
        // All four badges are read, so one left on beside the right one fails as well as one that
        // is missing.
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
    // No such unit is known and no text names it, so the title falls back to the type in capitals
    // and the unit's picture stays empty.
    unknown.unitType = "tank";
    unknown.Fire();
    Queue().Show();
    ASSERT_EQ(OnScreen(), "UnlockUnitFeedback");
    EXPECT_EQ(TextOnScreen("Box/Title"), "TANK");
    EXPECT_EQ(Picture("Box/Unit"), nullptr);
    EXPECT_TRUE(log.Contains("tank"));

    // A skin the catalogue lacks: the unit's icon shows, its picture in the skin does not.
    engine::Json user = Settings(true, false);
    // The player now owns the "arctic" skin. The recon icon does not depend on the skin and still
    // shows, while the large picture does and stays empty.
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
    // Neither a text nor a picture exists for this type. The title then prints the text key behind
    // a "#", still in bold, and the icon stays empty.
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
    // Builds the popup directly, without the queue, which picks the popup by the event and so
    // would not pair these two. InitFromEvent has to throw instead of reading a rank-up as a
    // razzia.
    EXPECT_THROW(scene::ui::BuildRazziaFeedback(*Queue().queueContainer.Get()).InitFromEvent(rankUp), std::invalid_argument);
}

TEST_F(PopupCatalogueTest, TheStarsTextNamesOneStarAndAReadyReward)
{
    struct Case {
        int stars, needed;
        std::string text;
    };
    // One found star reads "a star", but one missing star reads "1 star", so the two counts use
    // different texts. A needed count of 0 or below, as with 12 and -2, means the reward is ready.
    const Case cases[] = {
        {0, 5, "<b>Christmas</b>: you found 0 stars. 5 stars to go."},
        {1, 9, "<b>Christmas</b>: you found a star. 9 stars to go."},
        {3, 1, "<b>Christmas</b>: you found 3 stars. 1 star to go."},
        {10, 0, "<b>Christmas</b>: you found 10 stars. Claim your reward!"},
        {12, -2, "<b>Christmas</b>: you found 12 stars. Claim your reward!"},
    };
    for (const Case& c : cases) {
        events::XmasStarEvent e;
        e.stars = c.stars;
        e.needed = c.needed;
        e.Fire();
        Queue().Next();
        EXPECT_EQ(TextOnScreen("Box/Text"), c.text) << c.stars << "/" << c.needed;
    }
}

TEST_F(PopupCatalogueTest, SeasonalAndChallengePicturesComeFromTheRegistry)
{
    events::ChallengeRankUpEvent rankUp;
    // Rank 27 is rounded down to the ten below it, so the picture is looked up under 20.
    rankUp.newRank = 27;
    rankUp.Fire();
    Queue().Show();
    EXPECT_EQ(Picture("Box/Icon"), holder->challengeRanksNamed[20].get()) << "one picture for each ten ranks";
    EXPECT_NE(Picture("Box/Icon"), nullptr);

    events::XmasRewardEvent booster;
    booster.clazz = "booster";
    booster.type = "medkit";
    booster.Fire();
    Queue().Next();
    EXPECT_EQ(Picture("Box/Icon"), holder->boosterIconsNamed["medkit"].get());
    EXPECT_NE(Picture("Box/Icon"), nullptr);

    events::HalloweenRewardEvent duration;
    // A reward of this class uses the same duration icons as the popup for an expired item.
    duration.clazz = "duration";
    duration.type = "pvpProtection";
    duration.Fire();
    Queue().Next();
    EXPECT_EQ(Picture("Box/Icon"), holder->durationIconsNamed["pvpProtection"].get());

    events::QuestEvent quest;
    // Pictures are not numbered like quests: quest 11 points to picture 4 in the loaded data, so a
    // lookup by quest ID would find the wrong one.
    quest.quest.questID = 11;
    quest.Fire();
    Queue().Next();
    EXPECT_EQ(Picture("Box/Icon"), holder->questsNamed[4].get()) << "the quest's own picture number";
    EXPECT_NE(Picture("Box/Icon"), nullptr);
    // Covers the whole test: none of the four lookups may have logged an error on the way.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(PopupCatalogueTest, ARewardOfAClassTheEventDoesNotGiveIsRefusedAndTheQueueGoesOn)
{
    events::XmasRewardEvent decoration;
    // The Halloween reward accepts this class but the Christmas one does not, so the set of
    // classes belongs to the event and is not shared.
    decoration.clazz = "decoration";
    decoration.type = "tree";
    decoration.Fire();
    events::HalloweenRewardEvent unit;
    unit.clazz = "unit";
    unit.type = "ghost";
    unit.Fire();
    events::RankUpEvent rankUp;
    rankUp.newRank = 12;
    rankUp.Fire();
    // A single Show reaches the rank-up and leaves nothing waiting, so the two refused rewards
    // must not take up a turn in the queue.
    Queue().Show();
    EXPECT_EQ(OnScreen(), "RankUpFeedback");
    EXPECT_EQ(Queue().QueuedCount(), 0u);
    EXPECT_TRUE(log.Contains("xmasReward: class 'decoration' not supported"));
    EXPECT_TRUE(log.Contains("halloweenReward: class 'unit' not supported"));
}

TEST_F(PopupCatalogueTest, UnknownSeasonalAndQuestDataIsLoggedAndThePopupStillShows)
{
    events::XmasRewardEvent avatar;
    avatar.clazz = "avatar";
    // No avatar item has this ID. The sentence then names the reward by its raw type, passed
    // through Literal because it is server data.
    avatar.type = "9999";
    avatar.Fire();
    Queue().Show();
    ASSERT_EQ(OnScreen(), "XmasRewardFeedback");
    // Looks only for the bold name, since the full sentence also carries colour markup and a hint
    // that this check does not depend on.
    EXPECT_NE(TextOnScreen("Box/Text").find("<b>" + StringExtensions::Literal("9999") + "</b>"), std::string::npos)
        << TextOnScreen("Box/Text");
    EXPECT_TRUE(log.Contains("avatar item '9999'"));

    events::QuestDailyEvent quest;
    // An unknown quest has no text, so its key appears in the header, and no picture. The end time
    // is left unset too, which must give a timer at zero and not a negative one.
    quest.quest.questID = 99;
    quest.Fire();
    Queue().Next();
    ASSERT_EQ(OnScreen(), "QuestDailyFeedback");
    EXPECT_EQ(TextOnScreen("Box/Header"), "New daily quest: #quest.99");
    EXPECT_EQ(TextOnScreen("Box/Timer/Text"), "00m 00s") << "a quest without an end";
    EXPECT_EQ(Picture("Box/Icon"), nullptr);
    EXPECT_TRUE(log.Contains("quest 99"));

    events::HappeningEndEvent ended;
    ended.type = "fight";
    auto winner = std::make_shared<vorlApp::models::profiles::UserProfile>();
    winner->SetName("Lone Wolf");
    // The letter makes the picture string unreadable. Only the avatar logo is given up: the popup
    // still appears and names the winner, and the log quotes the string.
    winner->SetImage("3.x.5");
    ended.winner = winner;
    ended.Fire();
    // The winner is left null, and the popup has to cope with that. Both events wait together, so
    // the first Next below shows the one with the unreadable picture and the second shows this
    // one.
    events::HappeningEndEvent nobody;
    nobody.type = "fight";
    nobody.Fire();
    Queue().Next();
    ASSERT_EQ(OnScreen(), "HappeningEndFeedback");
    EXPECT_FALSE(Shown("Box/Winner/AvatarLogo")) << "a picture that cannot be read";
    EXPECT_NE(TextOnScreen("Box/Message").find("Lone Wolf"), std::string::npos);
    EXPECT_TRUE(log.Contains("3.x.5"));
    Queue().Next();
    ASSERT_EQ(OnScreen(), "HappeningEndFeedback");
    EXPECT_FALSE(Shown("Box/Winner/AvatarLogo")) << "no winner";
}

TEST_F(PopupCatalogueTest, AHappeningWinShowsTheMedalOfItsPlace)
{
    // One place with a medal of its own and one beyond the first three. Both badges are checked
    // each time, so the wrong one must also be off.
    for (int place : {1, 7}) {
        events::HappeningWinEvent e;
        e.type = "fight";
        e.pos = place;
        e.Fire();
        Queue().Next();
        EXPECT_EQ(Shown("Box/First"), place == 1) << place;
        EXPECT_EQ(Shown("Box/TopTen"), place == 7) << place;
    }
}

} // namespace
