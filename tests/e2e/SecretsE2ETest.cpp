// After a session that handled a login token, a PIN, a sign-in token and a store receipt, and
// whose answers to them failed in the ways that make the client log and report, none of those
// secrets is in anything the client wrote: its log, its data folder (the login record, which must
// hold the token, aside), its response cache, or its client-error reports to the server.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/App.h"
#include "core/SocketConnection.h"
#include "core/actions/AccountRequests.h"
#include "core/actions/GetUser.h"
#include "core/actions/PaymentRequests.h"
#include "core/actions/PlayPlatformRequests.h"
#include "core/storage/DeviceIdentifierStorage.h"
#include "e2e/support/DevServer.h"
#include "e2e/support/LiveRoad.h"
#include "engine/platform/Files.h"
#include "models/Models.h"
#include "support/CapturedLog.h"

namespace e2e {
namespace {

using namespace vorlApp::core::actions;
using vorlApp::App;
using vorlApp::core::SocketConnection;

class InfoLines {
public:
    InfoLines() : _was(engine::Log::InfoEnabled()) { engine::Log::SetInfoEnabled(true); }
    ~InfoLines() { engine::Log::SetInfoEnabled(_was); }

private:
    bool _was;
};

TEST(SecretsE2E, NoSecretIsInTheLogTheFilesOrTheErrorReports)
{
    testing_support::CapturedLog log;
    InfoLines info;
    DevServer server;
    LiveRoad road(server.BaseUrl(), 4);
    ASSERT_TRUE(road.RunUntil([] { return SocketConnection::IsConnected() && vorlApp::models::Models::con(); }));
    ASSERT_TRUE(road.RunUntil([] { return App::ActiveSceneName() == App::GAME_SCENE; }));

    const auto dataFolder = road.DataFolder();
    const auto loginRecord = dataFolder / "data" / vorlApp::core::DeviceIdentifierStorage::FILE_NAME;
    auto record = engine::ReadFile(loginRecord);
    ASSERT_TRUE(record) << "no login record";
    const std::string token = engine::ParseJson(*record)->at("token").get<std::string>();
    ASSERT_FALSE(token.empty());

    const std::string pin = "80417326";
    const std::string authCode = "sgn-5d1c9a7e33b2";
    const std::string receipt = R"({"orderId":"GPA.9876-5432-1098","purchaseToken":"ptk-77aa33cc"})";
    const std::string signature = "c2lnLTBmMGYwZjBm";

    // Answers that fail to decode are logged and reported with the request and the raw answer.
    server.Control({{"cmd", "fault"}, {"action", "addDeviceWithPin"}, {"kind", "notJson"}});
    server.Control({{"cmd", "fault"}, {"action", "addDeviceWithGooglePlay"}, {"kind", "notGzip"}});
    server.Control({{"cmd", "fault"}, {"action", "payGooglePayment"}, {"kind", "status"}, {"status", 500},
        {"body", {{"error", "no"}}}});
    const int endsBefore = road.ends;
    App::SendSocketRequest(std::make_shared<AddDeviceWithPin>(pin));
    App::SendSocketRequest(std::make_shared<AddDeviceWithGooglePlay>("g-player-1", authCode));
    App::SendSocketRequest(std::make_shared<PayGooglePayment>(receipt, signature));
    App::SendSocketRequest(std::make_shared<GetUser>(1001)); // an answer for the cache
    ASSERT_TRUE(road.RunUntil([&] {
        return road.ends >= endsBefore + 4 && server.RecordedRequests("reportClientError").size() >= 2;
    })) << "the faults did not lead to reports";
    road.RunFor(std::chrono::milliseconds(200));

    struct Secret {
        const char* name;
        std::string value;
    };
    const std::vector<Secret> secrets{{"login token", token}, {"PIN", pin}, {"sign-in token", authCode},
        {"receipt", "GPA.9876-5432-1098"}, {"receipt", "ptk-77aa33cc"}, {"receipt signature", signature}};
    auto expectClean = [&](const std::string& where, const std::string& text) {
        for (const auto& secret : secrets)
            EXPECT_EQ(text.find(secret.value), std::string::npos) << "the " << secret.name << " is in " << where;
    };

    for (const auto& [level, line] : log.lines)
        expectClean("the log line " + line.substr(0, 120), line);
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder)) {
        if (!entry.is_regular_file())
            continue;
        ++files;
        auto content = engine::ReadFile(entry.path());
        ASSERT_TRUE(content);
        if (entry.path() == loginRecord)
            continue; // the one place the token belongs
        expectClean(entry.path().lexically_relative(dataFolder).string(), *content);
    }
    EXPECT_GT(files, 2u) << "the session wrote the record, the cache index and an entry at least";
    for (const auto& report : server.RecordedRequests("reportClientError"))
        expectClean("a client-error report", engine::Dump(report));
}

} // namespace
} // namespace e2e
