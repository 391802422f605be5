/*
 * Drives three account windows through their own handlers and checks which requests leave, how the
 * buttons change and what an answer leads to. A test types into an input, calls the click handler,
 * picks up the request with Sent and replies with Answer, after which frames must run before the
 * result shows. The handlers are called directly, so the guards inside them are tested even while
 * the button is disabled.
 */
#include "AccountFixture.h"

#include "engine/ui/Image.h"

#include "store/account/AddCredentials.h"
#include "store/account/EnterPin.h"
#include "store/account/LoginWithCredentials.h"

namespace {

using vorlApp::store::AddCredentials;
using vorlApp::store::EnterPin;
using vorlApp::store::LoginWithCredentials;

class CredentialsTest : public storetest::AccountTest {};

TEST_F(CredentialsTest, OnlyAFourCharacterPinCanBeSubmitted)
{
    EnterPin& pin = OpenFullscreen<EnterPin>(EnterPin::TAG);
    EXPECT_FALSE(pin.submit->IsInteractable());
    // One character below and one above the accepted length of four. The click handler runs
    // although the button is off, so the length has to be checked behind the button too.
    for (const char* typed : {"123", "12345"}) {
        pin.pinInput->SetText(typed);
        EXPECT_FALSE(pin.submit->IsInteractable()) << typed;
        pin.OnSubmitClick();
        EXPECT_TRUE(Sent("addDeviceWithPin").empty()) << typed;
    }
    pin.pinInput->SetText("4711");
    EXPECT_TRUE(pin.submit->IsInteractable());
    pin.OnSubmitClick();
    auto sent = Sent("addDeviceWithPin");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Field("pin"), "4711");
    EXPECT_FALSE(log.Contains("4711")) << "the PIN is a secret";
    Answer(sent[0].requestID, {{"status", "ok"}});
    Frames(2);
    EXPECT_EQ(scene::ui::Dialog::Visible()->title, "Device added");
    EXPECT_FALSE(pin.RequestRunning());
}

TEST_F(CredentialsTest, RunningFlagsClearWhenTheAnswerNeverComes)
{
    EnterPin& pin = OpenFullscreen<EnterPin>(EnterPin::TAG);
    pin.pinInput->SetText("4711");
    pin.OnSubmitClick();
    ASSERT_TRUE(pin.RequestRunning());
    pin.OnSubmitClick();
    EXPECT_EQ(Sent("addDeviceWithPin").size(), 1u) << "one request while one runs";
    // While a request runs, the handler refuses a second one. If the flag survived the timeout,
    // the player could not submit again in this window.
    LetRequestsTimeOut();
    EXPECT_FALSE(pin.RequestRunning());
    EXPECT_TRUE(pin.submit->IsInteractable());

    AddCredentials& mail = OpenFullscreen<AddCredentials>(AddCredentials::TAG);
    mail.emailInput->SetText("ann@example.org");
    mail.OnSendClick();
    ASSERT_TRUE(mail.RequestRunning());
    LetRequestsTimeOut();
    EXPECT_FALSE(mail.RequestRunning());
    EXPECT_TRUE(mail.sendButton->IsInteractable());
}

TEST_F(CredentialsTest, AnAddressIsJudgedFromSixCharactersWithAnAt)
{
    AddCredentials& window = OpenFullscreen<AddCredentials>(AddCredentials::TAG);
    struct Case {
        const char* text;
        bool frame;
        bool send;
    };
    for (const Case c : {Case{"a@b.c", false, false}, Case{"ab@cde", true, false}, Case{"abcdef", false, false},
                         Case{"a@b.de", false, true}, Case{"ann@example.org", false, true}}) {
        window.emailInput->SetText(c.text);
        EXPECT_EQ(window.emailErrorFrame->ActiveSelf(), c.frame) << c.text;
        EXPECT_EQ(window.sendButton->IsInteractable(), c.send) << c.text;
    }
    // The last case of the loop left a valid address in the input, and this click sends it, so
    // that case has to stay last.
    window.OnSendClick();
    auto sent = Sent("addCredentials");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Field("email"), "ann@example.org");
}

TEST_F(CredentialsTest, TheLoginSendsAPinRequestOnlyForFiveCharactersOrMore)
{
    auto& login = OpenFullscreen<LoginWithCredentials>(LoginWithCredentials::TAG);
    // Four characters tint the input and block the request; the fifth in "Annie" restores the
    // template colour. The text goes out in the "email" field even when it is a user name.
    login.usernameOrEmailInput->SetText("Anne");
    EXPECT_EQ(login.inputBackground->GetColor(), LoginWithCredentials::TOO_SHORT_TINT);
    login.OnSendPinClick();
    EXPECT_TRUE(Sent("sendDevicePin").empty());
    login.usernameOrEmailInput->SetText("Annie");
    EXPECT_EQ(login.inputBackground->GetColor(), login.templateColor);
    login.OnSendPinClick();
    auto sent = Sent("sendDevicePin");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Field("email"), "Annie");
    Answer(sent[0].requestID, {{"status", "ok"}});
    Frames(1);
    EXPECT_TRUE(log.Contains("fullscreen: shows \"enterPin\""));
}

} // namespace
