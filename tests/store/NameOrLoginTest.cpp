/*
 * Checks the window in which a player without a name chooses one. Typing sends checkNameExists,
 * the answer sets the error and the submit button, and submitting sends modifyUser, after the
 * terms where they must be accepted. The window also remembers a prefix the server called unique
 * and skips the check for longer names that begin with it. A change of the user model, not the
 * answer to the submit, closes the window in these tests.
 */
#include "AccountFixture.h"

#include "engine/codec/Json.h"
#include "store/FormParts.h"
#include "store/account/NameOrLogin.h"

namespace {

using vorlApp::store::NameOrLogin;

class NameOrLoginTest : public storetest::AccountTest {
protected:
    NameOrLoginTest()
    {
        // The window is meant for a player without a name, so the name is emptied before a test
        // opens it.
        ApplyUser([](engine::Json& user) { user["name"] = ""; });
        Frames(1);
    }
    NameOrLogin& Open()
    {
        NameOrLogin& window = OpenFullscreen<NameOrLogin>(NameOrLogin::TAG);
        // Drops what was sent while the window opened, so that the tests count just the requests
        // caused by their own typing.
        TakeRequests();
        return window;
    }
    bool SubmitOn(NameOrLogin& window) { return window.usernameSubmit->IsInteractable(); }
};

TEST_F(NameOrLoginTest, OnlyNamesOfThreeToThirtyTwoUnitsAfterTrimmingAreChecked)
{
    NameOrLogin& window = Open();
    struct Case {
        std::string typed;
        bool sent;
    };
    // Length is measured after trimming: "  ab  " has six characters but counts as two and is
    // refused, while " abc " counts as three and is sent as "abc". 32 is the last accepted length.
    const Case cases[] = {
        {"ab", false},
        {"  ab  ", false},
        {std::string(33, 'x'), false},
        // A character outside the basic plane counts twice: 31 letters and one emoji are 33 units.
        {std::string(31, 'x') + "\xF0\x9F\x98\x80", false},
        {"abc", true},
        {" abc ", true},
        {std::string(32, 'x'), true},
    };
    for (const Case& c : cases) {
        window.input->SetText(c.typed);
        Frames(1);
        auto sent = Sent("checkNameExists");
        EXPECT_EQ(sent.size(), c.sent ? 1u : 0u) << c.typed;
        if (c.sent && !sent.empty()) {
            EXPECT_EQ(sent[0].Field("name"), vorlApp::store::FormParts::Trim(c.typed));
        }
        if (!c.sent) {
            EXPECT_FALSE(SubmitOn(window)) << c.typed;
        }
        // Empties the input and drops leftover requests, so that the next case starts from the
        // same state and its count is not mixed with this one's.
        window.input->SetText("");
        TakeRequests();
    }
}

TEST_F(NameOrLoginTest, AUniquePrefixSkipsTheCheckUntilACheckOrASubmitFails)
{
    NameOrLogin& window = Open();
    window.input->SetText("Ann");
    auto check = Sent("checkNameExists");
    ASSERT_EQ(check.size(), 1u);
    Answer(check[0].requestID, {{"status", "ok"}, {"nameExists", false}, {"credentialsExist", false}, {"uniquePrefix", true}});
    Frames(1);
    EXPECT_EQ(window.UniquePrefix(), "Ann");
    // "Anna" begins with the remembered "Ann", so it can be submitted at once without asking the
    // server.
    window.input->SetText("Anna");
    EXPECT_TRUE(Sent("checkNameExists").empty());
    EXPECT_TRUE(SubmitOn(window));

    window.usernameSubmit->OnClick().Invoke();
    auto submit = Sent("modifyUser");
    ASSERT_EQ(submit.size(), 1u);
    EXPECT_EQ(submit[0].Field("field"), "name");
    EXPECT_EQ(submit[0].Field("value"), "Anna");
    // A refused submit shows that the remembered prefix cannot be relied on. It is cleared, and
    // "Annab" is checked again although it also begins with "Ann".
    Answer(submit[0].requestID, {{"status", "error"}, {"msg", "taken"}});
    Frames(1);
    EXPECT_EQ(window.UniquePrefix(), "");
    window.input->SetText("Annab");
    EXPECT_EQ(Sent("checkNameExists").size(), 1u);
}

TEST_F(NameOrLoginTest, AFailedCheckForgetsThePrefixAndATakenNameShowsWhy)
{
    NameOrLogin& window = Open();
    window.input->SetText("Bob");
    auto first = Sent("checkNameExists");
    // The name is taken, yet it is a unique prefix: "Bob" itself is refused, while "Bobby" needs
    // no check and clears the error.
    Answer(first[0].requestID, {{"status", "ok"}, {"nameExists", true}, {"credentialsExist", false}, {"uniquePrefix", true}});
    Frames(1);
    EXPECT_TRUE(window.usernameTakenError->ActiveSelf());
    EXPECT_TRUE(window.hintContainer->ActiveSelf());
    EXPECT_FALSE(SubmitOn(window));
    window.input->SetText("Bobby");
    EXPECT_TRUE(Sent("checkNameExists").empty()) << "Bob is a unique prefix";
    EXPECT_FALSE(window.usernameTakenError->ActiveSelf());
    // "Bo" is too short to be checked and "Cid" does not begin with "Bob", so exactly one request
    // is expected from these two inputs.
    window.input->SetText("Bo");
    window.input->SetText("Cid");
    auto second = Sent("checkNameExists");
    ASSERT_EQ(second.size(), 1u);
    Answer(second[0].requestID, {{"status", "error"}, {"msg", "no"}});
    Frames(1);
    EXPECT_EQ(window.UniquePrefix(), "");
}

TEST_F(NameOrLoginTest, TermsComeFromTheSubmitAndAnEndedEditButNotFromACancelledOne)
{
    ApplyUser([](engine::Json& user) {
        user["name"] = "";
        user["mustAcceptTerms"] = true;
    });
    NameOrLogin& window = Open();
    window.input->SetText("Dora");
    Answer(Sent("checkNameExists")[0].requestID, {{"status", "ok"}, {"nameExists", false}, {"credentialsExist", false}, {"uniquePrefix", false}});
    Frames(1);

    // Leaving the input with Escape must not bring up the terms, but Return must. The order
    // matters, since the terms would already be open if Return came first.
    window.input->ActivateInputField();
    window.input->OnKeyDown(27);  // Escape
    EXPECT_FALSE(window.acceptTerms->ActiveSelf()) << "a cancelled edit";
    window.input->ActivateInputField();
    window.input->OnKeyDown(13);  // Return
    EXPECT_TRUE(window.acceptTerms->ActiveSelf()) << "an ended edit";
    // Hides the terms again, so that the next check proves that the submit opened them. The submit
    // sends nothing yet; accepting the terms sends the name.
    window.acceptTerms->SetActive(false);
    window.usernameSubmit->OnClick().Invoke();
    EXPECT_TRUE(window.acceptTerms->ActiveSelf());
    EXPECT_TRUE(Sent("modifyUser").empty());
    window.OnAcceptTermsClick();
    EXPECT_EQ(Sent("modifyUser").size(), 1u);
}

TEST_F(NameOrLoginTest, AUserChangeFillsOnlyAnInputThePlayerHasNotTypedInto)
{
    NameOrLogin& window = Open();
    EXPECT_EQ(window.input->GetText(), "Player 1001");
    window.input->SetText("Edna");
    // Changes something unrelated while the name stays empty. The window refreshes its suggestion
    // on such a change, and must not overwrite what the player typed.
    ApplyUser([](engine::Json& user) {
        user["name"] = "";
        user["coin"] = 999;
    });
    Frames(1);
    EXPECT_EQ(window.input->GetText(), "Edna");
}

TEST_F(NameOrLoginTest, AnAcceptedNameClosesTheWindow)
{
    Open();
    ApplyUser([](engine::Json& user) { user["name"] = "Fritz"; });
    Frames(1);
    EXPECT_FALSE(scene::ui::UiController::overlay()->fullscreenWindow->GetGameObject().ActiveSelf());
}

} // namespace
