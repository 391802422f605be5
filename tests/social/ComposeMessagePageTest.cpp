/*
 * Takes the compose page from a recipient search to a sent mail, with the server's suggestions and
 * answers supplied by the test. Each search must list the recipients chosen so far, so the
 * expected exclusions grow from one search to the next. Choosing a suggestion closes the list and
 * adds a row to the recipients, and tapping a recipient's row takes it out again. The limits are
 * tested both at the submit button and at the check behind it.
 */
#include "social/MailFixture.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "social/mail/ComposeMessagePage.h"
#include "social/mail/RecipientItem.h"
#include "social/mail/RecipientModel.h"
#include "ui/Dialog.h"
#include "ui/widgets/StringExtensions.h"

#include <vector>

namespace worldtest {
namespace {

using vorlApp::social::ComposeMessagePage;
using vorlApp::social::RecipientItem;

class ComposeMessagePageTest : public MailTest {
protected:
    // Opens the page and steps through the mail window's active tab to reach it, after one frame
    // for the switch.
    ComposeMessagePage& Compose()
    {
        scene::ui::Window::Show("messages.compose");
        Frames(1);
        auto* pages = dynamic_cast<vorlApp::social::MessagingPages*>(Current());
        return *dynamic_cast<ComposeMessagePage*>(pages->Active()->Page());
    }
    // Searches for `term` and answers with the suggestions.
    void Search(ComposeMessagePage& page, const std::string& term, engine::Json suggestions, const std::string& excluded = {})
    {
        // ASSERT leaves only this helper, not the test that called it, so after a missing request
        // the test runs on with the old suggestions.
        page.searchInput->SetText(term);
        Tap(page.searchButton.Get());
        auto sent = TakeRequests();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].action, "getSuggestions");
        // An empty argument means that the caller has no interest in the exclusions, not that the
        // field should be empty.
        if (!excluded.empty()) {
            EXPECT_EQ(sent[0].Field("excluded"), excluded);
        }
        Answer(sent[0].requestID, {{"status", "ok"}, {"suggestions", std::move(suggestions)}});
        Frames(1);
    }
    // Hidden rows are skipped, so rows left over from a longer list don't count. The order is that
    // of the children, from the first row down.
    static std::vector<RecipientItem*> Rows(engine::GameObject& container)
    {
        std::vector<RecipientItem*> rows;
        for (engine::GameObject& row : container.Children())
            if (row.ActiveSelf())
                rows.push_back(row.GetComponent<RecipientItem>());
        return rows;
    }
    // Reads the dialog and also dismisses it, so a second call sees only a new error. The message
    // is copied before the click, and "(none)" makes a missing dialog show up in the comparison.
    std::string ShownError()
    {
        Frames(3);
        auto shown = scene::ui::Dialog::Visible();
        std::string message = shown ? shown->message : std::string("(none)");
        scene::ui::Dialog::Click(0);
        Frames(10);
        return message;
    }
};

TEST_F(ComposeMessagePageTest, ChosenRecipientsGoInTheirOrderAndLaterSearchesLeaveThemOut)
{
    ComposeMessagePage& page = Compose();
    Search(page, "  ne ", {User(12, "Nero")}, R"({"user":[],"group":[]})");
    ASSERT_TRUE(page.choiceContainer->ActiveSelf());
    // While suggestions are open the close button takes the place of the search button.
    EXPECT_TRUE(page.closeResultsButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(page.searchButton->GetGameObject().ActiveSelf());
    auto choices = Rows(*page.choiceRows.Get());
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0]->CurrentMode(), RecipientItem::Mode::SELECT);
    Tap(choices[0]->rowButton.Get());
    EXPECT_FALSE(page.choiceContainer->ActiveSelf()) << "a choice closes the suggestions";

    // User 12 is now chosen and must be excluded. Choosing group 3 next puts it in the other list,
    // which the third search expects.
    Search(page, "nest", {Group(3, "Nest", "NST")}, R"({"user":[12],"group":[]})");
    Tap(Rows(*page.choiceRows.Get())[0]->rowButton.Get());
    Search(page, "n", engine::Json::array(), R"({"user":[12],"group":[3]})");
    EXPECT_FALSE(page.choiceContainer->ActiveSelf()) << "no suggestions change nothing";
    auto chosen = Rows(*page.recipientsList.Get());
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(chosen[1]->CurrentMode(), RecipientItem::Mode::DELETE);
    EXPECT_EQ(chosen[1]->recipientName->GetText(), scene::ui::StringExtensions::Literal("[NST] Nest"));

    // Two recipients are there already, so the missing text alone keeps the button locked.
    EXPECT_FALSE(page.submitButton->IsInteractable()) << "no text yet";
    page.message->SetText("  War tonight.  ");
    EXPECT_TRUE(page.submitButton->IsInteractable());
    Tap(page.submitButton.Get());
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].action, "sendMessage");
    EXPECT_EQ(sent[0].Field("message"), "War tonight.");
    EXPECT_EQ(sent[0].Field("writeAs"), "user");
    // The order is that of choosing, not of ids: 12 stands before 3.
    EXPECT_EQ(sent[0].Field("recipients"), R"([{"id":12,"type":"user"},{"id":3,"type":"group"}])");
    Answer(sent[0].requestID, {{"status", "ok"}});
    Frames(2);
    EXPECT_TRUE(page.Recipients().empty());
    EXPECT_EQ(page.message->GetText(), "");
    EXPECT_EQ(List().GetGameObject().Tag(), "messages.user");
}

TEST_F(ComposeMessagePageTest, BlankSearchesSendNothingAndTheLimitsAreTheRecipientsAndTheText)
{
    ComposeMessagePage& page = Compose();
    page.searchInput->SetText("   ");
    Tap(page.searchButton.Get());
    EXPECT_TRUE(TakeRequests().empty());

    engine::Json many = engine::Json::array();
    // One player more than the limit of 20, with ids 101 to 121.
    for (int id = 1; id <= 21; ++id)
        many.push_back(User(100 + id, "Player " + std::to_string(id)));
    // The test answers with the same 21 players each time, whatever is excluded, so index i is a
    // new player in each round. The tap at i = 20 is the one that is refused.
    for (int i = 0; i < 21; ++i) {
        Search(page, "player", many);
        Tap(Rows(*page.choiceRows.Get())[static_cast<std::size_t>(i)]->rowButton.Get());
    }
    EXPECT_EQ(ShownError(), "A mail can go to at most 20 recipients.");
    EXPECT_EQ(page.Recipients().size(), 20u);

    page.message->SetText("   ");
    // The button looks at the raw text, while the trimming happens on submit. Blanks therefore
    // pass the first check and fail the second.
    EXPECT_TRUE(page.submitButton->IsInteractable()) << "blanks are a text for the button";
    Tap(page.submitButton.Get());
    EXPECT_EQ(ShownError(), "Write a message first.");
    EXPECT_TRUE(TakeRequests().empty());

    // The rows are collected afresh in each pass, because every tap removes one and would leave an
    // older list outdated.
    while (!page.Recipients().empty())
        Tap(Rows(*page.recipientsList.Get())[0]->rowButton.Get());
    EXPECT_FALSE(page.submitButton->IsInteractable());
    // The locked button can't be tapped to any effect, so the method is called directly to reach
    // its own recipient check.
    page.TrySendMessage();
    EXPECT_EQ(ShownError(), "Choose at least one recipient.");
}

TEST_F(ComposeMessagePageTest, ATapOnThePageClosesTheSuggestionsButNotOneOnASuggestion)
{
    // These clicks are injected at screen positions instead of being given to a button, so an
    // EventSystem must be there to route them.
    engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    ComposeMessagePage& page = Compose();
    Search(page, "ne", {User(12, "Nero")});
    ASSERT_TRUE(page.choiceContainer->ActiveSelf());
    auto tapAt = [this](const engine::RectTransform& rect) {
        engine::InputInjector::Click(rect.ScreenRect().Center());
        Frames(2);
    };
    // The same tap must not count as one beside the list: were the suggestions closed first, the
    // choice would be lost and the count would stay 0.
    tapAt(*Rows(*page.choiceRows.Get())[0]->selectButton->GetGameObject().GetComponent<engine::RectTransform>());
    EXPECT_FALSE(page.choiceContainer->ActiveSelf()) << "chosen";
    EXPECT_EQ(page.Recipients().size(), 1u);

    Search(page, "la", {User(13, "Latecomer")});
    ASSERT_TRUE(page.choiceContainer->ActiveSelf());
    // The text field lies outside the suggestions, so this tap closes them without choosing: the
    // count stays 1.
    tapAt(*page.message->GetGameObject().GetComponent<engine::RectTransform>());
    EXPECT_FALSE(page.choiceContainer->ActiveSelf());
    EXPECT_EQ(page.Recipients().size(), 1u);
}

} // namespace
} // namespace worldtest
