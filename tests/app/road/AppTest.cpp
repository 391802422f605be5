/*
 * Drives the whole application against a simulated socket and device: start, language, initApp,
 * lost and regained links, notices and external sites. A test usually starts the application,
 * connects, answers initApp by hand and then steps frames, because parked requests and scene
 * changes need frames to move on. TakeRequests hands over what was sent since the last call, so
 * where it is called decides what a later check sees. Offline requests wait in the App and go out
 * only after a new initApp has succeeded.
 */
#include "RoadTest.h"
#include "TestRequests.h"

#include "core/SocketConnection.h"
#include "engine/platform/Preferences.h"
#include "models/Models.h"
#include "models/User.h"
#include "models/UserRequests.h"
#include "ui/Dialog.h"
#include "ui/ErrorController.h"
#include "engine/ui/Text.h"
#include "ui/HeadUpDisplayController.h"
#include "ui/LinkNotice.h"
#include "ui/LoadingIndicator.h"
#include "ui/LoadingScreenController.h"
#include "ui/OverlayController.h"
#include "ui/UiController.h"
#include "ui/Window.h"

namespace roadtest {
namespace {

using vorlApp::App;

// Builds an initApp answer with a user and a town. The result part can be replaced, for example to
// add a flag such as hasActivePin; a replacement must then bring its own status and token.
engine::Json InitBody(engine::Json user, engine::Json result = {{"status", "ok"}, {"token", "tok-1"}})
{
    return Body(std::move(result), {{"user", std::move(user)}, {"town", Model(1)}});
}

// Shortens each request to its action, with the id where there is one, such as "getThing#1", so
// order and content can be compared in one line.
std::vector<std::string> Actions(const std::vector<Envelope>& requests)
{
    std::vector<std::string> actions;
    for (const auto& r : requests)
        actions.push_back(r.Field("action") + (r.fields.contains("id") ? "#" + r.Field("id") : ""));
    return actions;
}

class AppTest : public RoadTest {};

// There are two cultures: App::Culture follows the chosen language at once, while the engine's
// current culture, used for formatting, stays en-US until SetupCulture(true).
TEST_F(AppTest, FirstRunTakesTheSystemLanguageAndFormatsAsEnglishUntilTheStoreIsReady)
{
    device->SetSystemLanguage("it");
    StartApp();
    EXPECT_EQ(engine::Preferences::Instance().GetString(App::LANGUAGE_KEY), "it");
    EXPECT_EQ(App::Culture().Name(), "it-IT");
    EXPECT_EQ(engine::Culture::Current().Name(), "en-US");
    App::instance()->SetupCulture(true);
    EXPECT_EQ(engine::Culture::Current().Name(), "it-IT");
}

// "xx" is unknown and gives way to the system's "de"; "fr" is known and wins over "de"; with
// nothing stored and the unsupported "pt" the result is "en".
TEST_F(AppTest, StoredLanguageOutsideTheFiveIsReplacedByTheSystemLanguage)
{
    struct Case {
        std::string stored;
        std::string system;
        std::string code;
        std::string culture;
    };
    for (const Case& c : {Case{"xx", "de", "de", "de-DE"}, Case{"fr", "de", "fr", "fr-FR"}, Case{"", "pt", "en", "en-US"}}) {
        SCOPED_TRACE(c.stored + "/" + c.system);
        engine::Preferences::Instance().SetString(App::LANGUAGE_KEY, c.stored);
        device->SetSystemLanguage(c.system);
        EXPECT_EQ(App::GetCulture().Name(), c.culture);
        // GetCulture also writes its choice back, so the stored value is replaced and not just
        // ignored.
        EXPECT_EQ(engine::Preferences::Instance().GetString(App::LANGUAGE_KEY), c.code);
    }
}

TEST_F(AppTest, FirstInitAppRegistersForPushAndLeavesTheLoadingScreenOnlyOnce)
{
    StartApp();
    EXPECT_EQ(App::ActiveSceneName(), App::LOADING_SCENE);
    ConnectAndInit();
    EXPECT_EQ(push->InitCount(), 1);

    // The registration id comes later than the registration itself, and its delivery is what
    // triggers the request.
    push->Deliver("fcm", "reg-7");
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Field("action"), "setDevicePush");
    EXPECT_EQ(sent[0].Field("providerName"), "fcm");
    EXPECT_EQ(sent[0].Field("registrationId"), "reg-7");

    // Reconnecting runs initApp a second time. Neither the push registration nor the step out of
    // the loading scene may be repeated by it.
    socket->inner.SimulateDisconnect();
    socket->inner.SimulateConnect("again");
    AnswerInitApp();
    Frames(4);
    EXPECT_EQ(push->InitCount(), 1) << "a reconnection does not register again";
    EXPECT_EQ(App::ActiveSceneName(), App::GAME_SCENE);
}

// Each push lets the feedback queue show; the queued message confirms itself when it shows.
std::vector<std::string> ActionsAfterTwoPushes(RoadTest& t)
{
    for (int push = 0; push < 2; ++push)
        t.socket->inner.DeliverEvent("serverEvents", "[]");
    return Actions(t.TakeRequests());
}

TEST_F(AppTest, UnreadNewsOpenTheNewsAndUnreadBattlesQueueAMessageThatMarksThemReadOnce)
{
    StartApp();
    ConnectAndInit(InitBody(Model(1, {{"numUnreadNews", 3}, {"numUnreadBattles", 2}})));
    EXPECT_TRUE(scene::ui::UiController::IsInitialized());
    // The news page opens and loads the entry.
    EXPECT_TRUE(log.Contains("window: shows \"news\""));
    // Two pushes give the queue two chances to show a message, yet markBattlesRead appears once.
    // getNews comes first because the news page already opened during initApp.
    EXPECT_EQ(ActionsAfterTwoPushes(*this), (std::vector<std::string>{"getNews", "markBattlesRead"}));
}

TEST_F(AppTest, TheModelsOwnRequestsGoOutAsRequestClassesWhileTheApplicationLives)
{
    using vorlApp::models::UserRequests;
    StartApp();
    ConnectAndInit(InitBody(Model(1)));
    // Discards what the start itself sent, so the two requests below are the only ones left to
    // count.
    TakeRequests();
    UserRequests::ModifyUser("music", "1");
    UserRequests::AddQuestProgress(vorlApp::models::User::UserQuest::ClientObjective::HAPPENING);
    auto sent = TakeRequests();
    ASSERT_EQ(sent.size(), 2u);
    const auto names = sent[0].FieldNames();
    // Compares only the first three names, as a request may carry further fields after its own.
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3), (std::vector<std::string>{"action", "field", "value"}));
    EXPECT_EQ(sent[0].Field("field") + "=" + sent[0].Field("value"), "music=1");
    EXPECT_EQ(sent[1].Field("action"), "addQuestProgress");
    EXPECT_EQ(sent[1].Field("type"), vorlApp::models::User::UserQuest::ClientObjective::HAPPENING.name());
}

TEST_F(AppTest, NothingUnreadOpensNothingAndQueuesNothing)
{
    StartApp();
    ConnectAndInit(InitBody(Model(1, {{"numUnreadNews", 0}, {"numUnreadBattles", 0}})));
    EXPECT_FALSE(log.Contains("is not built yet"));
    // The same two pushes that confirm a battle message elsewhere send nothing here, so the queue
    // was really empty.
    EXPECT_TRUE(ActionsAfterTwoPushes(*this).empty());
}

TEST_F(AppTest, ThreeRequestsMadeOfflineGoOutInOrderOnceInitAppSucceededAgain)
{
    StartApp();
    ConnectAndInit();
    socket->inner.SimulateDisconnect();
    for (int id : {1, 2, 3})
        std::make_shared<TestGet>("getThing", id)->Run();
    EXPECT_EQ(App::instance()->WaitingForNetworkCount(), 3u);
    // Frames alone must not release the parked requests while the link is down.
    Frames(3);
    EXPECT_TRUE(TakeRequests().empty());

    socket->inner.SimulateConnect("back");
    Frames(2);
    auto sent = TakeRequests();
    // An open socket is not enough: the waiting requests need the session that initApp sets up.
    ASSERT_EQ(Actions(sent), std::vector<std::string>{"initApp"}) << "nothing else until initApp succeeded";
    Answer(sent[0].requestID, 200, Body());
    EXPECT_TRUE(TakeRequests().empty()) << "the wait routine sends them in the next frame";
    Frames(1);
    EXPECT_EQ(Actions(TakeRequests()), (std::vector<std::string>{"getThing#1", "getThing#2", "getThing#3"}));
}

// Covers a link that drops in the middle of sending the waiting requests. The first is answered
// from the stored response without reaching the server, its callback disconnects, and the second
// and third have to be parked again without being lost or doubled.
TEST_F(AppTest, SendThatParksAgainDuringTheFlushStaysQueued)
{
    StartApp();
    ConnectAndInit();
    // A stored answer that comes back at once, from the first waiting request's send.
    std::make_shared<TestGet>("getThing", 1)->Run();
    // The far expiry date makes this answer reusable, so the same request with id 1 can later be
    // served without the network.
    Answer(TakeRequests().at(0).requestID, 200, Body(), {{"etag", "\"t\""}, {"expires", "Thu, 01 Jan 2099 00:00:00 GMT"}});

    socket->inner.SimulateDisconnect();
    auto first = std::make_shared<TestGet>("getThing", 1);
    // Its answer drops the link while the flush is still running.
    first->Run([this](const auto&) { socket->inner.SimulateDisconnect(); });
    std::make_shared<TestGet>("getThing", 2)->Run();
    std::make_shared<TestGet>("getThing", 3)->Run();

    socket->inner.SimulateConnect("back");
    AnswerInitApp();
    Frames(1);
    // The first request was answered from the store and the other two never left, so nothing was
    // sent.
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_EQ(App::instance()->WaitingForNetworkCount(), 2u) << "the two parked again wait for the next round";

    socket->inner.SimulateConnect("back again");
    AnswerInitApp();
    Frames(1);
    // The order among the two survives the second parking.
    EXPECT_EQ(Actions(TakeRequests()), (std::vector<std::string>{"getThing#2", "getThing#3"}));
    EXPECT_EQ(App::instance()->WaitingForNetworkCount(), 0u);
}

TEST_F(AppTest, NetworkLossShowsThePanelOnTheLoadingScreenAndTheDialogDuringPlay)
{
    device->SetInternetReachability(engine::NetworkReachability::NotReachable);
    StartApp();
    std::make_shared<TestPost>()->Run();
    // Held weakly because this controller belongs to the loading scene, which goes away when the
    // game scene takes over.
    engine::WeakRef<scene::ui::ErrorController> errors
        = dynamic_cast<scene::ui::ErrorController*>(App::instance()->errorController.Get());
    ASSERT_NE(errors.Get(), nullptr);
    EXPECT_TRUE(errors->IsShowingError());

    device->SetInternetReachability(engine::NetworkReachability::ReachableViaLocalArea);
    socket->inner.SimulateConnect("s");
    AnswerInitApp(InitBody(Model(1)));
    // One frame is enough to send the parked request but not to leave the loading scene, so its
    // error panel can still be examined.
    Frames(1);
    ASSERT_NE(errors.Get(), nullptr) << "the loading scene is still there";
    EXPECT_FALSE(errors->IsShowingError());
    EXPECT_EQ(Actions(TakeRequests()), std::vector<std::string>{"doThing"}) << "the parked request went out";
    Frames(3);
    ASSERT_EQ(App::ActiveSceneName(), App::GAME_SCENE);

    device->SetInternetReachability(engine::NetworkReachability::NotReachable);
    // Clears the loaded texts, so the dialog has to fall back on its built-in English words.
    vorlApp::models::Models::ResetForTests();
    std::make_shared<TestPost>()->Run();
    EXPECT_EQ(scene::ui::Dialog::Visible(), (scene::ui::Dialog::Content{"Error", "Network is not reachable."}))
        << "in English while no texts are loaded";
    device->SetInternetReachability(engine::NetworkReachability::ReachableViaLocalArea);
    // Once the network is reachable again the dialog closes without a click, and the request that
    // caused it is sent exactly once.
    Frames(2);
    EXPECT_EQ(scene::ui::Dialog::Visible(), std::nullopt);
    EXPECT_EQ(TakeRequests().size(), 1u);
}

// Follows one rule through both scenes: the loss is shown from the failed attempt or disconnect
// until initApp succeeds, and not merely until the socket opens. On the loading screen the error
// panel says it, in the game the link notice.
TEST_F(AppTest, ALinkThatIsDownIsSaidOnTheLoadingScreenAndInTheGameUntilInitAppSucceeds)
{
    using vorlApp::core::SocketConnection;
    StartApp();
    auto* errors = dynamic_cast<scene::ui::ErrorController*>(App::instance()->errorController.Get());
    auto* screen = dynamic_cast<scene::ui::LoadingScreenController*>(App::instance()->loadingScreenController.Get());
    ASSERT_NE(errors, nullptr);
    ASSERT_NE(screen, nullptr);
    Frames(2);
    EXPECT_FALSE(errors->IsShowingError()) << "the first opening is still under way";

    // Until an attempt has failed, a socket that is not yet open does not count as down.
    socket->inner.SimulateFailedAttempt();
    EXPECT_TRUE(SocketConnection::IsDown());
    Frames(2);
    ASSERT_TRUE(errors->serverNotReachable->ActiveSelf());
    EXPECT_EQ(errors->serverNotReachableText->GetText(), scene::ui::ErrorController::SERVER_NOT_REACHABLE_TEXT)
        << "in English without the server's texts";
    EXPECT_EQ(screen->txtProgress->GetText(), "--");

    socket->inner.SimulateConnect("s");
    Frames(1);
    EXPECT_TRUE(errors->IsShowingError()) << "until initApp succeeded";
    ConnectAndInit(InitBody(Model(1, {{"name", "Testplayer"}}), {{"status", "ok"}, {"token", "t"}}));
    ASSERT_EQ(App::ActiveSceneName(), App::GAME_SCENE);
    auto* notice = scene::ui::OverlayController::Current()->GetGameObject().GetComponentInChildren<scene::ui::LinkNotice>();
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->IsShowing());

    // The text table has the notice's words: they are used.
    socket->inner.DeliverEvent("serverEvents",
        R"([{"$type":"modelsEvent","i18n":{"version":5,"texts":{"connection.lost":"Verbindung weg"}}}])");
    socket->inner.SimulateDisconnect();
    Frames(1);
    ASSERT_TRUE(notice->IsShowing());
    EXPECT_EQ(notice->text->GetText(), "Verbindung weg");
    // A failed attempt between the loss and the reconnection leaves an error behind in the client.
    // That old error must not keep the link marked as down once initApp has succeeded.
    socket->inner.SimulateFailedAttempt("connect: Connection refused");
    socket->inner.SimulateConnect("again");
    Frames(2);
    EXPECT_TRUE(notice->IsShowing()) << "the socket is open, but initApp has not succeeded yet";
    AnswerInitApp();
    Frames(1);
    EXPECT_FALSE(notice->IsShowing());
    EXPECT_FALSE(SocketConnection::IsDown()) << "the client's last error stays, and is the one it had when ready";
    EXPECT_TRUE(log.Contains("link notice: shows"));
    EXPECT_TRUE(log.Contains("link notice: gone"));
}

TEST_F(AppTest, ARequestThatWaitsForTheLinkRunsFromItsStartAndSpinsTheLoadingIndicator)
{
    StartApp();
    ConnectAndInit();
    auto* indicator = scene::ui::OverlayController::Current()->GetGameObject().GetComponentInChildren<scene::ui::LoadingIndicator>();
    ASSERT_NE(indicator, nullptr);
    // The start itself has already raised some starts, so the checks below count from here.
    const int startsBefore = starts;
    socket->inner.SimulateDisconnect();
    std::make_shared<TestPost>()->Run();
    EXPECT_EQ(starts, startsBefore + 1) << "parked, and running for the player";
    // Four frames of 0.1 s make 0.4 s, just past the delay after which the indicator appears.
    Frames(4, 0.1);
    EXPECT_TRUE(indicator->animation->ActiveSelf()) << "it waits longer than 0.3 s";

    socket->inner.SimulateConnect("back");
    AnswerInitApp();
    Frames(1);
    auto sent = TakeRequests();
    ASSERT_EQ(Actions(sent), std::vector<std::string>{"doThing"});
    // One start came from parking the request and one from the new initApp. Sending the parked
    // request adds none, otherwise starts and ends could not balance below and the indicator would
    // go on spinning.
    EXPECT_EQ(starts, startsBefore + 2) << "its send raised no second start; initApp's is the other";
    EXPECT_TRUE(indicator->animation->ActiveSelf());
    Answer(sent[0].requestID, 200, Body());
    EXPECT_EQ(starts, ends);
    EXPECT_FALSE(indicator->animation->ActiveSelf());
}

TEST_F(AppTest, UnreadableAnswerOnTheLoadingScreenShowsTheInternalErrorPanel)
{
    StartApp();
    socket->inner.SimulateConnect("s");
    auto init = TakeRequests();
    // The answer has status 200, but its body cannot be unpacked, so the failure arises while
    // reading and not from the status.
    AnswerRaw(init.at(0).requestID, 200, "not gzip");
    auto* errors = dynamic_cast<scene::ui::ErrorController*>(App::instance()->errorController.Get());
    ASSERT_NE(errors, nullptr);
    EXPECT_TRUE(errors->IsShowingError());
    EXPECT_TRUE(log.Contains("json error - "));
}

TEST_F(AppTest, ScreensAndLinksOpenWhatTheyName)
{
    StartApp();
    ConnectAndInit(InitBody(Model(1), {{"status", "ok"}, {"token", "t"}, {"hasActivePin", true}}));
    auto* overlay = scene::ui::OverlayController::Current();
    ASSERT_NE(overlay, nullptr);
    // The window follows from hasActivePin in the initApp result above.
    EXPECT_TRUE(log.Contains("fullscreen: shows \"enterPin\""));

    socket->inner.DeliverEvent("serverEvents", R"([{"$type":"askForReviewEvent"}])");
    EXPECT_EQ(scene::ui::HeadUpDisplayController::Current()->ReviewPopupsShown(), 1);

    App::instance()->OpenExternalSite("help");
    // No link has this name, so the call opens nothing and shows no dialog: three calls leave two
    // addresses.
    App::instance()->OpenExternalSite("nothing");
    App::instance()->OpenStore();
    EXPECT_EQ(device->OpenedUrls(), (std::vector<std::string>{App::DefaultExternalLinks().at("help"),
                                        "https://play.google.com/store/apps/details?id=app.vorl.client"}));
    EXPECT_EQ(scene::ui::Dialog::Visible(), std::nullopt);

    // Without a program that opens links, the address is shown instead, as it is.
    device->SetOpenUrlResult(false);
    // The device now refuses to open addresses, which leads to the dialog. The link's address only
    // has to occur somewhere in the message.
    App::instance()->OpenExternalSite("imprint_en");
    const auto shown = scene::ui::Dialog::Visible();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title, App::LINK_TITLE);
    EXPECT_NE(shown->message.find(App::DefaultExternalLinks().at("imprint_en")), std::string::npos) << shown->message;
}

} // namespace
} // namespace roadtest
