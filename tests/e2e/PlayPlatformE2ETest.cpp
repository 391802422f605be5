#include <gtest/gtest.h>

#include <memory>

#include "core/App.h"
#include "core/PlayPlatformHelper.h"
#include "core/SocketConnection.h"
#include "e2e/support/DevServer.h"
#include "e2e/support/LiveRoad.h"
#include "engine/services/DesktopPlayGamesService.h"
#include "models/Models.h"
#include "support/CapturedLog.h"
#include "ui/Dialog.h"

namespace e2e {
namespace {

using vorlApp::App;
using vorlApp::core::PlayPlatformHelper;
using vorlApp::core::SocketConnection;
using scene::ui::Dialog;

// The scripted Play Games client signs in as the identity of the request table; the stand-in says
// it is not registered, then that it belongs to another account, and the player agrees to move.
TEST(PlayPlatformE2E, SignInRegistersThenMovesTheDeviceWhenThePlayerAgrees)
{
    testing_support::CapturedLog log;
    DevServer server;
    LiveRoad road(server.BaseUrl(), 3);
    ASSERT_TRUE(road.RunUntil([] { return SocketConnection::IsConnected() && vorlApp::models::Models::con(); }));
    ASSERT_TRUE(road.RunUntil([] { return App::ActiveSceneName() == App::GAME_SCENE; }));
    server.Control({{"cmd", "checkRequests"}, {"enabled", true}});

    Dialog::ResetForTests();
    PlayPlatformHelper::ResetForTests();
    // The service holds a pointer to the queue of road's runtime, so the previous instance is put
    // back before road is destroyed.
    auto previous = engine::PlayGamesServices::SetInstance(std::make_shared<engine::DesktopPlayGamesService>(
        engine::DesktopPlayGamesService::Script{true, "g-player-1", "auth-code"}, &road.Runtime().Queue()));
    PlayPlatformHelper::Connect();

    ASSERT_TRUE(road.RunUntil([] { return Dialog::Visible().has_value(); })) << "no migration dialog";
    EXPECT_EQ(server.RecordedRequests("checkGooglePlayConnection").size(), 1u);
    EXPECT_EQ(server.RecordedRequests("addCredentialsGooglePlay").size(), 1u);
    Dialog::Click(0);
    ASSERT_TRUE(road.RunUntil([&] { return log.Contains("play games: score 9000000000 on leaderboard CgkIleaderboard"); }));
    // Checked without waiting, so the achievement must be logged no later than the score line
    // awaited above.
    EXPECT_TRUE(log.Contains("play games: achievement CgkIachievement at 50.5%"));
    EXPECT_EQ(server.RecordedRequests("addDeviceWithGooglePlay").size(), 1u);
    const engine::Json checks = server.Control({{"cmd", "state"}})["requestChecks"];
    EXPECT_EQ(checks["mismatches"], engine::Json::array()) << checks["mismatches"].dump(2);

    PlayPlatformHelper::ResetForTests();
    Dialog::ResetForTests();
    engine::PlayGamesServices::SetInstance(previous);
}

} // namespace
} // namespace e2e
