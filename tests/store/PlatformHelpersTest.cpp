/*
 * Checks the helpers that connect the game to its platform: deep links, the install referrer, and
 * invitations by mail and Facebook. A deep link enters through the registered receiver and is kept
 * by Deeplink until somebody listens. The referrer and Facebook tests replace a service shared by
 * the whole process, so they set the instance back at their end.
 */
#include "StoreFixture.h"

#include "core/App.h"
#include "core/FacebookHelper.h"
#include "engine/services/FakeFacebookService.h"
#include "engine/services/IInstallReferrerService.h"
#include "store/platform/Deeplink.h"
#include "store/platform/DeeplinkReceiver.h"
#include "store/platform/InvitationPopup.h"
#include "store/platform/KelmGooglePlayReferrer.h"
#include "ui/Dialog.h"
#include "ui/OverlayController.h"
#include "ui/UiController.h"

namespace {

using vorlApp::store::Deeplinks::Deeplink;
using vorlApp::store::Deeplinks::Internal::DeeplinkReceiver;

class PlatformHelpersTest : public storetest::StoreTest {};

TEST_F(PlatformHelpersTest, LinksThatCameEarlyGoToTheFirstListenerOnly)
{
    // The receiver has to register itself before links can be passed in through it. Both links
    // arrive while nobody listens and must be kept in order.
    DeeplinkReceiver::AutoInitSelf();
    ASSERT_TRUE(DeeplinkReceiver::Registered());
    Deeplink::AutoInit();
    DeeplinkReceiver::Registered()->OnDeeplink("vorl://a");
    DeeplinkReceiver::Registered()->OnDeeplink("vorl://b");
    std::vector<std::string> first, second;
    auto one = Deeplink::Received([&first](const std::string& link) { first.push_back(link); });
    auto two = Deeplink::Received([&second](const std::string& link) { second.push_back(link); });
    EXPECT_EQ(first, (std::vector<std::string>{"vorl://a", "vorl://b"}));
    EXPECT_TRUE(second.empty());
    // The second listener missed the early links because the first had already taken them, but it
    // does get a link that arrives after it subscribed.
    DeeplinkReceiver::Registered()->OnDeeplink("vorl://c");
    EXPECT_EQ(second, (std::vector<std::string>{"vorl://c"}));
}

TEST_F(PlatformHelpersTest, AReceiverAddedByHandOrTwiceIsRefused)
{
    DeeplinkReceiver::AutoInitSelf();
    DeeplinkReceiver* registered = DeeplinkReceiver::Registered();
    // A receiver attached directly is refused once a frame has run. A second AutoInitSelf is
    // refused as well, and the first receiver stays registered in both cases.
    engine::GameObject::Create("ByHand").AddComponent<DeeplinkReceiver>();
    Frames(1);
    EXPECT_TRUE(log.Contains("must not be attached by hand"));
    DeeplinkReceiver::AutoInitSelf();
    EXPECT_TRUE(log.Contains("Duplicate instances of DeeplinkReceiver"));
    EXPECT_EQ(DeeplinkReceiver::Registered(), registered);
}

TEST_F(PlatformHelpersTest, TheReferrerIsEmptyWhenNothingReportsWithinFiveSeconds)
{
    std::optional<std::string> referrer;
    vorlApp::store::KelmGooglePlayReferrer::GetReferrer(vorlApp::App::promiseTimer).Done([&referrer](const std::string& r) { referrer = r; });
    // The limit of five seconds must lie between 45 and 51 frames, which fits frames of a tenth of
    // a second: 4.5 seconds is too early, 5.1 is past it. The optional tells "no answer yet" from
    // an empty referrer.
    Frames(45);
    EXPECT_FALSE(referrer);
    Frames(6);
    EXPECT_EQ(referrer, "");

    engine::InstallReferrerServices::SetInstance(std::make_shared<engine::DesktopInstallReferrerService>(
        engine::DesktopInstallReferrerService::Script{true, "utm_source=friend"}));
    // Clears the empty result of the first part, so that the value checked below can come from the
    // new service alone.
    referrer.reset();
    vorlApp::store::KelmGooglePlayReferrer::GetReferrer(vorlApp::App::promiseTimer).Done([&referrer](const std::string& r) { referrer = r; });
    Frames(2);
    EXPECT_EQ(referrer, "utm_source=friend");
    engine::InstallReferrerServices::SetInstance(nullptr);
}

TEST_F(PlatformHelpersTest, TheMailInvitationEscapesItsTexts)
{
    // The first 64 characters end inside the player's name, "Testp" of "Testplayer". That covers
    // the subject, the escaped spaces and the exclamation mark, without fixing the rest of the
    // text.
    EXPECT_EQ(vorlApp::store::InvitationPopup::MailUrl().substr(0, 64),
              "mailto:?subject=Come%20and%20play%20with%20me&body=Hi%21%20Testp");
    EXPECT_NE(vorlApp::store::InvitationPopup::MailUrl().find("%3A%2F%2F"), std::string::npos) << "the store link";
}

TEST_F(PlatformHelpersTest, AFacebookInvitationWithoutLoginShowsTheError)
{
    auto facebook = std::make_shared<engine::FakeFacebookService>();
    auto previous = engine::FacebookServices::SetInstance(facebook);
    // The helper was already started with another service. It is reset so that Init picks up the
    // fake.
    vorlApp::core::FacebookHelper::ResetForTests();
    vorlApp::core::FacebookHelper::Init();
    facebook->CompleteInit(true);
    scene::ui::UiController::overlay()->ShowFullscreen(vorlApp::store::InvitationPopup::TAG);
    auto* popup = scene::ui::UiController::overlay()->fullscreenWindow->GetGameObject().GetComponentInChildren<vorlApp::store::InvitationPopup>();
    ASSERT_TRUE(popup);
    popup->OnFacebookInviteClick();
    // A cancelled login gives no token, so the player sees the error and no invitation is sent.
    facebook->CompleteLogin({.cancelled = true});
    Frames(2);
    ASSERT_TRUE(scene::ui::Dialog::Visible());
    EXPECT_EQ(scene::ui::Dialog::Visible()->message, "You are not logged in to Facebook.");
    EXPECT_TRUE(facebook->appRequests.empty());

    facebook->CompleteLogin({});
    popup->OnFacebookInviteClick();
    // This login brings a token, and the invitation follows without another click.
    facebook->CompleteLogin({.accessToken = engine::IFacebookService::AccessToken{"t", engine::FromUnixMilliseconds(4'100'000'000'000), {"email"}}});
    Frames(1);
    ASSERT_EQ(facebook->appRequests.size(), 1u);
    EXPECT_EQ(facebook->appRequests[0].title, "Come and play");
    EXPECT_EQ(facebook->appRequests[0].message.substr(0, 38), "Testplayer runs a town and wants you n");
    engine::FacebookServices::SetInstance(previous);
}

} // namespace
