/*
 * Covers the friend grid and the player search, both opened as tabs of the friends window. The
 * grid is fed by replacing the user model, the search by answering its request with made-up
 * players. Helpers turn grid rows and button states into short strings, so that a whole layout is
 * compared at once. Several tests change what a row shows, or start a new search, while a request
 * is still open, to pin down which player an answer may change.
 */
#include "social/SocialPageFixture.h"

#include "engine/art/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "social/friends/FriendlistItem.h"
#include "social/friends/FriendlistPage.h"
#include "social/friends/FriendlistRowEntity.h"
#include "social/friends/FriendlistScroller.h"
#include "social/friends/FriendsPages.h"
#include "social/friends/PlayerSearchPage.h"
#include "social/friends/PlayerSearchResultEntry.h"
#include "social/friends/PlayerSearchScroller.h"
#include "ui/Window.h"
#include "ui/widgets/StringExtensions.h"

#include <string>
#include <vector>

namespace worldtest {
namespace {

using scene::ui::StringExtensions;
using vorlApp::social::FriendlistItem;
using vorlApp::social::FriendlistPage;
using vorlApp::social::FriendlistRowEntity;
using vorlApp::social::PlayerSearchPage;
using vorlApp::social::PlayerSearchResultEntry;

class FriendsTest : public SocialPageTest {
protected:
    // T must be the page type that belongs to the tag, because the cast is dereferenced unchecked.
    // The two frames let the page open and fill its rows first.
    template<class T>
    T& Tab(const std::string& tag)
    {
        scene::ui::Window::Show(tag);
        Frames(2);
        return *dynamic_cast<T*>(dynamic_cast<vorlApp::social::FriendsPages*>(Current())->Active()->Page());
    }
    // The id sets the rest: the userID is 3000 + id, and even ids are online. Friend 0 is thus
    // online as 3000 and friend 1 offline as 3001.
    static engine::Json Friend(int id, const std::string& status, int rank = 1)
    {
        return {{"name", "Friend " + std::to_string(id)}, {"image", "1.1.2.0.3.4.0.0.0.1"}, {"userID", 3000 + id}, {"rank", rank},
                {"online", id % 2 == 0},
                {"status", status},
                {"iteration", 1}};
    }
    // Replaces the whole list with friends 0 to count - 1, all active; a count of 0 leaves an
    // empty array, not a missing one.
    void SetFriends(int count)
    {
        Replace<vorlApp::models::User>("user", [count](engine::Json& json) {
            json["friendList"] = engine::Json::array();
            for (int i = 0; i < count; ++i)
                json["friendList"].push_back(Friend(i, "active"));
        });
        Frames(1);
    }
    // Per shown grid row: "+" for the add-friend cell, then the userIDs of its shown cells.
    static std::vector<std::string> Grid(FriendlistPage& page)
    {
        std::vector<std::string> rows;
        for (engine::GameObject& object : page.friendlistScroller->GetGameObject().Children()) {
            if (!object.ActiveSelf())
                continue;
            auto* row = object.GetComponent<FriendlistRowEntity>();
            // The blank goes only between entries, so "+" followed by friends 0 and 1 reads "+ 0
            // 1", and a row with friend 4 alone reads "4". Subtracting 3000 gives back the id
            // passed to Friend.
            std::string cells = row->addFriendButton->ActiveSelf() ? "+" : "";
            for (const auto& cell : row->friendlistItems)
                if (cell->GetGameObject().ActiveSelf())
                    cells += (cells.empty() ? "" : " ") + std::to_string(cell->Friend()->userID() - 3000);
            rows.push_back(cells);
        }
        return rows;
    }
    // Searches and answers with these players.
    PlayerSearchPage& Search(const std::string& term, engine::Json users)
    {
        // Calls the page's search method directly and leaves two frames after the answer for the
        // rows to be bound.
        auto& page = Tab<PlayerSearchPage>("friends.search");
        page.searchTerm->SetText(term);
        page.OnStartSearchClick();
        auto sent = TakeRequests();
        // EXPECT and not ASSERT, since ASSERT can't be used in a function that returns a value;
        // the check for an empty list below keeps sent[0] valid.
        EXPECT_EQ(sent.size(), 1u);
        if (!sent.empty()) {
            EXPECT_EQ(sent[0].action, "searchUsers");
            // The term is expected just as typed, outer blanks included: " pla" goes out as "
            // pla".
            EXPECT_EQ(sent[0].Field("name"), term);
            Answer(sent[0].requestID, {{"status", "ok"}, {"users", std::move(users)}});
        }
        Frames(2);
        return page;
    }
    // Without a group both group keys are left out entirely. With one, the player's rank in it is
    // 2.
    static engine::Json Player(int id, const std::string& status, engine::Json group = nullptr)
    {
        engine::Json player = {{"$type", "userProfile"}, {"name", "Player " + std::to_string(id)}, {"userID", id}, {"rank", 1},
                               {"image", "1.1.2.0.3.4.0.0.0.1"}, {"friendStatus", status}};
        if (!group.is_null()) {
            player["group"] = std::move(group);
            player["groupRank"] = 2;
        }
        return player;
    }
    // Hidden rows are left out, so the size equals the number of players shown.
    std::vector<PlayerSearchResultEntry*> Results(PlayerSearchPage& page)
    {
        std::vector<PlayerSearchResultEntry*> rows;
        for (engine::GameObject& row : page.playerSearchScroller->GetGameObject().Children())
            if (row.ActiveSelf())
                rows.push_back(row.GetComponent<PlayerSearchResultEntry>());
        return rows;
    }
    // "add " and "remove " keep their trailing blank and "disabled" has none; expected strings
    // must match that. A row with none of the three gives an empty string.
    static std::string Buttons(const PlayerSearchResultEntry& row)
    {
        return std::string(row.addFriend->GetGameObject().ActiveSelf() ? "add " : "") +
               (row.removeFriend->GetGameObject().ActiveSelf() ? "remove " : "") + (row.friendDisabled->ActiveSelf() ? "disabled" : "");
    }
};

TEST_F(FriendsTest, TheGridStartsWithTheAddCellAndFillsFiveCellsARow)
{
    struct Case {
        int friends;
        std::vector<std::string> rows;
    };
    // The add cell takes one of the first row's five places, leaving four for friends. So 5
    // friends spill one into a second row, 9 fill it exactly (4 + 5), and the tenth opens a third.
    for (const Case& c : {Case{0, {"+"}}, Case{4, {"+ 0 1 2 3"}}, Case{5, {"+ 0 1 2 3", "4"}}, Case{9, {"+ 0 1 2 3", "4 5 6 7 8"}},
                          Case{10, {"+ 0 1 2 3", "4 5 6 7 8", "9"}}}) {
        SetFriends(c.friends);
        auto& page = Tab<FriendlistPage>("friends.list");
        EXPECT_EQ(Grid(page), c.rows) << c.friends << " friends";
        // Hidden between the cases, so that each count is read from a newly opened page and a row
        // left from the case before would show.
        scene::ui::Window::Hide(false);
    }
}

TEST_F(FriendsTest, AFriendshipNotActiveIsCoveredAndARankWithoutPictureShowsTheEmptyOne)
{
    // Friend 0 is both pending and of a rank that has no picture, and friend 1 is the ordinary
    // case beside it.
    Replace<vorlApp::models::User>("user", [](engine::Json& json) { json["friendList"] = {Friend(0, "pending", 999), Friend(1, "active")}; });
    auto& page = Tab<FriendlistPage>("friends.list");
    // The add cell is not part of friendlistItems, so index 0 is the first friend although it is
    // drawn in second place.
    const auto& cells = page.friendlistScroller->GetGameObject().GetChild(0).GetComponent<FriendlistRowEntity>()->friendlistItems;
    EXPECT_TRUE(cells[0]->_pendingLayer->ActiveSelf());
    EXPECT_FALSE(cells[1]->_pendingLayer->ActiveSelf());
    EXPECT_EQ(cells[0]->_imgRank->GetSprite(), engine::SpriteLibrary::Get("empty"));
    // The log names the userID, 3000 for friend 0, not the position in the grid.
    EXPECT_TRUE(log.Contains("friends: no picture for the rank of 3000"));
    EXPECT_EQ(cells[1]->_imgOnline->GetColor(), cells[1]->_colorOffline);
    EXPECT_EQ(cells[0]->_imgOnline->GetColor(), cells[0]->_colorOnline);
    EXPECT_EQ(cells[1]->_textName->GetText(), StringExtensions::Literal("Friend 1"));
}

TEST_F(FriendsTest, TheFriendButtonsFollowTheStatusAndTheGroupReadsAsTagAndName)
{
    // One player for each known status, in the order of the expected strings below. Only player 2
    // has a group, and its tag is empty.
    engine::Json users = {Player(1, "none"), Player(2, "pending", {{"$type", "group"}, {"name", "Tagless"}, {"groupID", 96}, {"tag", ""}}),
                          Player(3, "confirmed"), Player(4, "active"), Player(5, "disabled")};
    auto& page = Search(" pla", users);
    EXPECT_FALSE(page.noData->ActiveSelf());
    auto rows = Results(page);
    ASSERT_EQ(rows.size(), 5u);
    std::vector<std::string> buttons;
    for (const auto* row : rows)
        buttons.push_back(Buttons(*row));
    // A pending friendship can be accepted or turned down, hence both buttons; confirmed and
    // active ones can only be removed.
    EXPECT_EQ(buttons, (std::vector<std::string>{"add ", "add remove ", "remove ", "remove ", "disabled"}));
    EXPECT_EQ(rows[0]->groupInfo->GetText(), "");
    EXPECT_EQ(rows[0]->groupRank->GetText(), "");
    // An empty tag still shows its brackets, while a player without a group gets no text at all.
    EXPECT_EQ(rows[1]->groupInfo->GetText(), StringExtensions::Literal("[] Tagless"));
    EXPECT_EQ(rows[1]->groupRank->GetText(), vorlApp::models::Localization::Get("group.rank.2"));

    rows[1]->SetFriendAction("unknown");
    EXPECT_EQ(Buttons(*rows[1]), "add remove ") << "an unknown status changes nothing";
}

TEST_F(FriendsTest, AFriendRequestsAnswerUpdatesThePlayerItWasSentForAndNothingAfterANewSearch)
{
    auto& page = Search("pla", {Player(1, "pending"), Player(2, "none")});
    auto rows = Results(page);
    Tap(rows[0]->addFriend.Get());
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, "addFriend");
    EXPECT_EQ(sent[0].Field("userID"), "1");
    // Meanwhile the row is bound to the other player.
    rows[0]->Init(*page.playerSearchScroller.Get(), 1);
    Answer(sent[0].requestID, {{"status", "ok"}, {"user", Player(1, "active")}});
    Frames(1);
    // The answer is filed under the player it was sent for, not under what the row shows now:
    // entry 0 changes although its row is bound to entry 1.
    EXPECT_EQ(page.playerSearchScroller->Data()[0]->friendStatus(), "active");
    EXPECT_EQ(page.playerSearchScroller->Data()[1]->friendStatus(), "none");
    EXPECT_EQ(Buttons(*rows[0]), "add ") << "the row shows player 2 and stays so";
    EXPECT_EQ(Buttons(*rows[1]), "add ") << "player 2 in its own row too";
    // Binding the row to entry 0 again shows the stored status, so the update was not lost while
    // the row showed someone else.
    rows[0]->Init(*page.playerSearchScroller.Get(), 0);
    EXPECT_EQ(Buttons(*rows[0]), "remove ");

    Tap(rows[0]->removeFriend.Get());
    sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, "removeFriend");
    // The new results hold the same player 1, so an answer matched by userID alone would set this
    // entry to "none". The removal's request id is still in sent and is answered only after the
    // new search is complete.
    Search("other", {Player(1, "active")});
    Answer(sent[0].requestID, {{"status", "ok"}, {"user", Player(1, "none")}});
    Frames(1);
    EXPECT_EQ(page.playerSearchScroller->Data()[0]->friendStatus(), "active") << "the answer belongs to the earlier search";
}

TEST_F(FriendsTest, TheInlineMailGoesToThePlayerAndAnEmptyOneOnlyCloses)
{
    auto& page = Search("pla", {Player(7, "none")});
    PlayerSearchResultEntry& row = *Results(page)[0];
    row.OnSendMessageClick();
    ASSERT_TRUE(row.sendMessageContainer->ActiveSelf());
    // Blanks count as an empty mail: the form closes and no request is sent.
    row.message->SetText("  ");
    row.OnSubmitMessageClick();
    EXPECT_FALSE(row.sendMessageContainer->ActiveSelf());
    EXPECT_TRUE(TakeRequests().empty());

    row.OnSendMessageClick();
    row.message->SetText(" Join us! ");
    row.OnSubmitMessageClick();
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, "sendMessage");
    EXPECT_EQ(sent[0].Field("message"), "Join us!");
    EXPECT_EQ(sent[0].Field("writeAs"), "user");
    // The recipient list has the same form as the compose page's, with this row's player as its
    // only entry.
    EXPECT_EQ(sent[0].Field("recipients"), R"([{"id":7,"type":"user"}])");
    // The form waits for the answer and only then closes and clears its text.
    EXPECT_TRUE(row.sendMessageContainer->ActiveSelf()) << "open until the answer";
    Answer(sent[0].requestID, {{"status", "ok"}});
    Frames(1);
    EXPECT_FALSE(row.sendMessageContainer->ActiveSelf());
    EXPECT_EQ(row.message->GetText(), "");
}

TEST_F(FriendsTest, AnEmptySearchShowsTheHintAndReopeningStartsEmpty)
{
    // An empty term is still sent, as Search expects exactly one request. The empty answer must
    // bring up the hint and take away the loading sign.
    auto& page = Search("", engine::Json::array());
    EXPECT_TRUE(page.noData->ActiveSelf());
    EXPECT_FALSE(page.loadingHint->ActiveSelf());
    // Puts a result and a term on the page first, as otherwise the empty state after reopening
    // would prove nothing.
    Search("pla", {Player(1, "none")});
    scene::ui::Window::Hide(false);
    auto& again = Tab<PlayerSearchPage>("friends.search");
    EXPECT_TRUE(again.playerSearchScroller->Data().empty());
    EXPECT_EQ(again.searchTerm->GetText(), "");
}

} // namespace
} // namespace worldtest
