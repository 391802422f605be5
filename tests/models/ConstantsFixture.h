#pragma once

#include "HubTest.h"

#include <memory>
#include <string>

#include "base/FileSerializer.h"
#include "base/PlayerCulture.h"
#include "base/ServerClock.h"
#include "engine/codec/Json.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Time.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "models/Town.h"
#include "models/User.h"
#include "support/TempDir.h"

namespace vorlApp::models::test {

// One model file of the devserver's fixture world, as the server sends it.
engine::Json ReadFixture(const std::string& name);

template<class T>
std::shared_ptr<T> Decode(const engine::Json& json)
{
    auto model = std::make_shared<T>();
    from_json(json, *model);
    return model;
}

// A hub holding the fixture world's catalogue, English texts, player and town; a data folder of
// its own; the server clock on a manual clock; the player's and the thread's culture "en-US".
class FixtureWorldTest : public HubTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Replaces one model of the hub with the fixture's JSON as `edit` changes it.
    template<class T, class Edit>
    void Replace(const std::string& fixture, Edit edit)
    {
        engine::Json json = ReadFixture(fixture);
        edit(json);
        ServerModels offer;
        auto model = Decode<T>(json);
        if constexpr (std::is_same_v<T, User>)
            offer.user = model;
        else if constexpr (std::is_same_v<T, Town>)
            offer.town = model;
        else if constexpr (std::is_same_v<T, Constants>)
            offer.con = model;
        else
            offer.i18n = model;
        Models::Apply(std::move(offer), Models::ApplyOrder::Answer);
    }

    testing_support::TempDir _data;
    std::shared_ptr<engine::ManualClock> _clock = std::make_shared<engine::ManualClock>();
};

} // namespace vorlApp::models::test
