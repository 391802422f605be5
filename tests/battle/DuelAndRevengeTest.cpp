/*
 * Checks the duel page, the revenge page and the list of possible revenges against prepared server
 * answers. One duel text feeds both detail pages: the revenge is the same data with a battle
 * number added. Each helper opens its page, steps a few frames and returns it, and a test then
 * changes the user model or answers the pending request and reads the page's widgets. References
 * to a page stay in use across such updates, so the tests also show that open pages refresh in
 * place.
 */
#include "BattleFixture.h"

#include "battle/PvPDetailsPage.h"
#include "battle/RevengeDetailsPage.h"
#include "battle/RevengeEntry.h"
#include "battle/RevengeScroller.h"
#include "battle/RevengesPage.h"
#include "engine/codec/Iso8601.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Duel.h"
#include "models/Localization.h"
#include "models/Revenge.h"
#include "ui/Dialog.h"
#include "ui/Window.h"
#include "ui/widgets/StringExtensions.h"
#include "ui/windows/IDuelPage.h"

#include <gtest/gtest.h>

namespace battletest {
namespace {

using ::battle::PvPDetailsPage;
using ::battle::RevengeDetailsPage;
using vorlApp::models::Localization;
using scene::ui::StringExtensions;

// The pages pass names through the same conversion before showing them, so an expected name has to
// go through it too.
std::string Literal(const std::string& text) { return StringExtensions::Literal(text); }

// The units add up to 10, the total the page shows. The opponent belongs to a group, which one
// test removes to see the group name disappear.
constexpr const char* DUEL = R"({"opponent": {"$type": "userProfile", "userID": 3101, "name": "Rusty Nail", "rank": 3, "image": "",
    "group": {"$type": "group", "groupID": 87, "name": "Grey Wolves", "tag": "GW", "image": ""}},
  "units": {"trooper2": 6, "gunner": 4}, "positions": {"trooper2": 0, "gunner": 1},
  "wares": {"money": 840, "whisky": 12, "bubbly": 0, "schnaps": 5, "beer": 30}, "skin": "default"})";

class DuelAndRevengeTest : public BattleTest {
protected:
    // Finds the first T inside the current window. The result is null when no window is up or it
    // holds no such page, which lets a test ask for a page that may not be open.
    template<class T>
    T* Shown()
    {
        auto* window = scene::ui::Window::GetInstance();
        if (!window)
            return nullptr;
        auto pages = window->GetComponentsInChildren<T>(true);
        return pages.empty() ? nullptr : pages.front();
    }
    // The page is filled by a callback, which keeps its own copy of the duel and so does not
    // depend on this function's locals. The page must be up after three frames, as the result is
    // dereferenced without a check.
    PvPDetailsPage& OpenDuel(const std::string& json = DUEL)
    {
        auto duel = engine::Json::parse(json).get<vorlApp::models::Duel>();
        scene::ui::Window::Show<scene::ui::IDuelPage>(scene::ui::IDuelPage::TAG, [duel](scene::ui::IDuelPage* page) { page->UpdateData(duel); });
        Frames(3, 0.05);
        return *Shown<PvPDetailsPage>();
    }
    // A revenge is read from the duel's fields plus battleID, so the battle number is the only
    // thing that differs between calls.
    RevengeDetailsPage& OpenRevenge(int battleID)
    {
        auto json = engine::Json::parse(DUEL);
        json["battleID"] = battleID;
        RevengeDetailsPage::Open(json.get<Assets::scripts::models::Revenge>());
        Frames(3, 0.05);
        return *Shown<RevengeDetailsPage>();
    }
    // The change goes through the user model, so an open page hears of it as it would from the
    // server. The frame lets the page react.
    void Tokens(int n)
    {
        ApplyWorld([n](engine::Json& user) { user["changeOpponentToken"] = n; });
        Frames(1);
    }
    ::battle::RevengesPage& OpenRevenges()
    {
        scene::ui::Window::Show(::battle::RevengesPage::TAG);
        Frames(3, 0.05);
        return *scene::ui::Window::GetInstance()->GetComponentsInChildren<::battle::RevengesPage>(true).at(0);
    }
};

TEST_F(DuelAndRevengeTest, TheChangeButtonIsFreeWithTokensAndCostsCoinsWithout)
{
    Tokens(2);
    auto& page = OpenDuel();
    EXPECT_EQ(page.imageChangeOpponent->GetColor(), PvPDetailsPage::BTN_FREE_COLOR);
    page.OnChangeOpponentClick();
    Frames(2, 0.05);
    // The change is not sent on the click itself. The dialog states the price first, and its
    // button 0 confirms.
    ASSERT_TRUE(scene::ui::Dialog::Visible());
    EXPECT_EQ(scene::ui::Dialog::Visible()->message, Localization::Get("map.changeFree.text", {"tokens", 2}));
    scene::ui::Dialog::Click(0);
    Frames(2, 0.05);
    EXPECT_EQ(Actions(), std::vector<std::string>{"changeDuelOpponentWithToken"});

    // The page is not reopened: the button's colour has to follow the token count while it is
    // showing.
    Tokens(0);
    EXPECT_EQ(page.imageChangeOpponent->GetColor(), PvPDetailsPage::BTN_COIN_COLOR);
    Seconds(1);
    page.OnChangeOpponentClick();
    Frames(2, 0.05);
    ASSERT_TRUE(scene::ui::Dialog::Visible());
    // The price is read from the game's constants, so a changed price does not break the test.
    const int coins = vorlApp::models::Models::con()->game.duelChangeCoins;
    EXPECT_EQ(scene::ui::Dialog::Visible()->message, Localization::Get("map.change.text", {"coins", std::to_string(coins)}));
    scene::ui::Dialog::Click(0);
    Frames(2, 0.05);
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, "changeDuelOpponent");

    // The answer's duel replaces the shown one; a refused change keeps it.
    auto next = engine::Json::parse(DUEL);
    // The replacement differs in three ways at once: another name, no group and no units. A label
    // left over from the old duel would show up here.
    next["opponent"]["name"] = "Velvet Glove";
    next["opponent"].erase("group");
    next["units"] = engine::Json::object();
    Answer(sent[0].requestID, {{"status", "ok"}, {"duel", next}});
    Frames(2, 0.05);
    EXPECT_EQ(page._txtOpponentName->GetText(), Literal("Velvet Glove"));
    EXPECT_FALSE(page._txtOpponentGroupName->GetGameObject().ActiveSelf());
    // No units: a total of 0, every picture faint.
    EXPECT_EQ(page._txtUnitNum->GetText(), "0");
}

TEST_F(DuelAndRevengeTest, TheDuelPageShowsItsOpponentAndFollowsTheProtection)
{
    auto& page = OpenDuel();
    EXPECT_EQ(page._txtOpponentName->GetText(), Literal("Rusty Nail"));
    EXPECT_EQ(page._txtOpponentGroupName->GetText(), Literal("Grey Wolves"));
    EXPECT_EQ(page._txtUnitNum->GetText(), "10");
    EXPECT_EQ(page.GetTitle(), Localization::Get("duelTitle"));
    EXPECT_FALSE(page.PvPProtectionHint->GetGameObject().ActiveSelf());
    // An end in 2099 keeps the protection running for the whole test. Emptying the items further
    // down ends it again, and the open page must follow both ways.
    ApplyWorld([](engine::Json& user) { user["durationItems"] = {{"pvpProtection", "2099-01-01T00:00:00Z"}}; });
    Frames(1);
    EXPECT_TRUE(page.PvPProtectionHint->GetGameObject().ActiveSelf());
    // The translated text is looked for inside the label, so the label may hold more than that.
    EXPECT_NE(page.PvPProtectionHint->GetText().find(Localization::Get("pvpProtectionHint")), std::string::npos);
    ApplyWorld([](engine::Json& user) { user["durationItems"] = engine::Json::object(); });
    Frames(1);
    EXPECT_FALSE(page.PvPProtectionHint->GetGameObject().ActiveSelf());
}

TEST_F(DuelAndRevengeTest, TheRevengeTitleMarksBattlesDivisibleBy1988)
{
    // 3976 is 2 × 1988, so a plain comparison with 1988 would fail on it. 1989 leaves a remainder
    // of 1 and gets the ordinary title.
    for (const auto& [battleID, key] : std::vector<std::pair<int, const char*>>{
             {1988, "revengeTitleEasteregg"}, {3976, "revengeTitleEasteregg"}, {1989, "revengeTitle"}}) {
        EXPECT_EQ(OpenRevenge(battleID).GetTitle(), Localization::Get(key)) << battleID;
    }
}

TEST_F(DuelAndRevengeTest, AnEmptyRevengeListShowsItsHintAndHidesTheList)
{
    // The page starts on its loading hint and stays there until the answer arrives. Then exactly
    // one of the list and the empty hint may be visible.
    auto& page = OpenRevenges();
    EXPECT_TRUE(page.loadingHint->ActiveSelf());
    auto sent = TakeRequests();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().action, "getPossibleRevenges");
    Answer(sent.back().requestID, {{"status", "ok"}, {"battles", engine::Json::array()}});
    Frames(2, 0.05);
    EXPECT_FALSE(page.loadingHint->ActiveSelf());
    EXPECT_TRUE(page.noDataHint->ActiveSelf());
    EXPECT_FALSE(page.revengeScroller->GetGameObject().ActiveSelf());
}

TEST_F(DuelAndRevengeTest, RevengeRowsCountDownToTheirEndAndAnotherProfileIsLeftBlank)
{
    auto& page = OpenRevenges();
    auto sent = TakeRequests();
    ASSERT_FALSE(sent.empty());
    // Despite its name this is 1800 seconds ahead, half an hour, which is why the row reads 30m
    // 00s.
    const auto inAnHour = engine::FormatIso8601(vorlApp::App::ServerNow() + std::chrono::seconds(1800));
    const auto past = engine::FormatIso8601(vorlApp::App::ServerNow() - std::chrono::seconds(60));
    Answer(sent.back().requestID,
           {{"status", "ok"},
            {"battles", engine::Json::parse(R"([
        {"battleID": 11, "dtRevengeEnd": ")" + inAnHour + R"(", "role": "defender", "result": "lose", "isGroupWar": false, "revengeID": 0,
         "opponent": {"$type": "user", "userID": 8, "name": "Cy", "rank": 5, "image": ""}},
        {"battleID": 12, "dtRevengeEnd": ")" + past + R"(", "role": "defender", "result": "lose", "isGroupWar": false, "revengeID": 0,
         "opponent": {"$type": "user", "userID": 9, "name": "Di", "rank": 2, "image": ""}},
        {"battleID": 13, "dtRevengeEnd": ")" + inAnHour + R"(", "role": "defender", "result": "lose", "isGroupWar": false, "revengeID": 0,
         "opponent": {"$type": "npc", "faction": "mafia"}}])")}});
    Frames(2, 0.05);
    // Keyed by battle number, so the checks do not depend on the order of the rows. Rows that are
    // inactive in the hierarchy are left out, so the expected 3 are the ones on show.
    std::map<int, ::battle::RevengeEntry*> rows;
    for (auto* row : page.GetComponentsInChildren<::battle::RevengeEntry>())
        if (row->GetGameObject().ActiveInHierarchy())
            rows[row->battleID()] = row;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[11]->timeText->GetText(), "30m 00s");
    Seconds(2);
    // This end was already 60 seconds past when the list arrived. After 2 more seconds the text
    // still stands at zero and has not turned negative.
    EXPECT_EQ(rows[12]->timeText->GetText(), "00m 00s");
    // Battle 13 was fought against a computer opponent. The row stays in the list, but without a
    // name or button, and the reason is logged.
    EXPECT_EQ(rows[13]->opponentName->GetText(), "");
    EXPECT_FALSE(rows[13]->button->GetGameObject().ActiveSelf());
    EXPECT_TRUE(log.Contains("only users can be target of a revenge!"));

    // A row's button asks for its opponent and opens the revenge page on the answer.
    TakeRequests();
    rows[11]->OnButtonClick();
    Frames(1);
    sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, "getRevengeOpponent");
    EXPECT_EQ(sent[0].Field("battleID"), "11");
    // The answer needs the battle number as well as the duel's fields. The page opens from this
    // answer, not from what the row already knew.
    auto revenge = engine::Json::parse(DUEL);
    revenge["battleID"] = 11;
    Answer(sent[0].requestID, {{"status", "ok"}, {"revenge", revenge}});
    Frames(3, 0.05);
    ASSERT_NE(Shown<RevengeDetailsPage>(), nullptr);
    EXPECT_EQ(Shown<RevengeDetailsPage>()->txtOpponentName->GetText(), Literal("Rusty Nail"));
}

} // namespace
} // namespace battletest
