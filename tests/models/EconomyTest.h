#pragma once

#include "ConstantsFixture.h"
#include "HubTest.h"

#include "base/PlayerCulture.h"
#include "base/ServerClock.h"
#include "engine/codec/Iso8601.h"
#include "engine/codec/Json.h"
#include "engine/codec/OrderedMap.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Time.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "models/NextModelManager.h"
#include "models/User.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vorlApp::models::test {

// The instant every economy test starts at.
constexpr std::string_view NOW = "2026-01-01T12:00:00Z";

inline engine::DateTime At(std::string_view iso) { return engine::ParseIso8601(iso).value(); }

// A model file of the devserver's fixture world ("town", "con", "i18n-en", ...).
inline engine::Json Fixture(const std::string& name)
{
    return ReadFixture(name + ".json");
}

// The entry of a key the test knows is there.
template<class K, class V, class Q>
const V& Entry(const engine::OrderedMap<K, V>& map, const Q& key)
{
    if (const V* value = map.Find(key))
        return *value;
    throw std::out_of_range("no entry for the key");
}

template<class K, class V, class Q>
bool Has(const engine::OrderedMap<K, V>& map, const Q& key)
{
    return map.Contains(key);
}

// The hub empty, the server clock on a manual clock at NOW, no job-progress manager.
class EconomyTest : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        clock = std::make_shared<engine::ManualClock>(At(NOW));
        core::ServerClock::SetDeviceClock(clock);
        core::ServerClock::SetDelta(engine::TimeSpan{0});
        engine::Culture::SetCurrent(engine::Culture::Get("en-US"));
    }
    // The fixture world's English texts, rules and player in the hub.
    static void LoadRulesAndPlayer(engine::Json con = Fixture("con"), engine::Json user = Fixture("user"))
    {
        Models::Apply({.i18n = Decode<Localization>(Fixture("i18n-en")), .con = Decode<Constants>(con),
                          .user = Decode<User>(user)},
            Models::ApplyOrder::Answer);
    }

    std::shared_ptr<engine::ManualClock> clock;
};

} // namespace vorlApp::models::test
