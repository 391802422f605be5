#pragma once

#include "HubTest.h"

#include "core/App.h"
#include "engine/codec/Iso8601.h"
#include "engine/codec/Json.h"
#include "engine/platform/Time.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "models/NextModelManager.h"
#include "models/User.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vorlApp::models::test {

// The instant every economy test starts at.
constexpr std::string_view NOW = "2026-01-01T12:00:00Z";

inline engine::DateTime At(std::string_view iso) { return engine::ParseIso8601(iso).value(); }

// A model file of the devserver's fixture world ("town", "con", "i18n-en", ...).
inline engine::Json Fixture(std::string_view name)
{
    std::string path = std::string(VORL_SOURCE_DIR) + "/tools/devserver/fixtures/" + std::string(name) + ".json";
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("no fixture " + path);
    std::stringstream text;
    text << in.rdbuf();
    return engine::Json::parse(text.str());
}

template<class T>
std::shared_ptr<T> Decode(const engine::Json& json)
{
    auto model = std::make_shared<T>();
    from_json(json, *model);
    return model;
}

// The hub empty, the server clock on a manual clock at NOW, no job-progress manager, no texts.
class EconomyTest : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        NextModelManager::ResetForTests();
        clock = std::make_shared<engine::ManualClock>(At(NOW));
        App::SetDeviceClock(clock);
        App::SetServerTimeDelta(engine::TimeSpan{0});
        Localization::SetCurrent(nullptr);
    }
    void TearDown() override
    {
        NextModelManager::ResetForTests();
        App::SetDeviceClock(nullptr);
        Localization::SetCurrent(nullptr);
        HubTest::TearDown();
    }

    // The fixture world's rules and player in the hub, and its English texts in use.
    static void LoadRulesAndPlayer(engine::Json con = Fixture("con"), engine::Json user = Fixture("user"))
    {
        Models::Apply({.con = Decode<Constants>(con), .user = Decode<User>(user)}, Models::ApplyOrder::Answer);
        std::map<std::string, std::string, std::less<>> texts;
        const engine::Json english = Fixture("i18n-en");
        for (const auto& [key, value] : english.at("texts").items())
            texts.emplace(key, value.get<std::string>());
        Localization::SetCurrent(std::make_shared<Localization>(std::move(texts), 1));
    }

    std::shared_ptr<engine::ManualClock> clock;
};

} // namespace vorlApp::models::test
