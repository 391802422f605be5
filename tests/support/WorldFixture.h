#pragma once

#include "base/FileSerializer.h"
#include "base/PlayerCulture.h"
#include "base/ServerClock.h"
#include "engine/art/SpriteLibrary.h"
#include "engine/codec/Json.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Files.h"
#include "engine/platform/Time.h"
#include "engine/scene/SceneTestSupport.h"
#include "models/Constants.h"
#include "models/Group.h"
#include "models/Localization.h"
#include "models/Map.h"
#include "models/Models.h"
#include "models/Town.h"
#include "models/User.h"
#include "models/Wares.h"
#include "support/Statics.h"
#include "support/TempDir.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace worldtest {

using vorlApp::models::Models;

// A model file of the devserver's fixture world, as the server sends it.
inline engine::Json ReadFixture(const std::string& name)
{
    const auto path = std::filesystem::path(VORL_SOURCE_DIR) / "tools/devserver/fixtures" / (name + ".json");
    auto text = engine::ReadFile(path);
    if (!text)
        throw std::runtime_error("cannot read the fixture " + path.string());
    return engine::Json::parse(*text);
}

template<class T>
std::shared_ptr<T> Decode(const engine::Json& json)
{
    auto model = std::make_shared<T>();
    from_json(json, *model);
    return model;
}

// A runtime on a manual clock with the fixture world's texts, catalogue, player, town, map, group
// and wares in the hub, the server clock on the fixture's "now" and the culture "en-US".
class WorldTest : public enginetest::RuntimeTest {
protected:
    using Edit = std::function<void(engine::Json&)>;

    WorldTest()
    {
        testing_support::ResetStatics();
        engine::SpriteLibrary::LoadBuiltInManifest();
        vorlApp::core::FileSerializer<>::SetStoragePath(_data.Path() / "data");
        vorlApp::core::ServerClock::SetDeviceClock(clock);
        vorlApp::core::ServerClock::SetDelta(engine::TimeSpan::zero());
        vorlApp::core::PlayerCulture::Set(&engine::Culture::Get("en-US"));
        engine::Culture::SetCurrent(engine::Culture::Get("en-US"));
        Models::Apply({.i18n = Decode<vorlApp::models::Localization>(ReadFixture("i18n-en")),
                       .con = Decode<vorlApp::models::Constants>(ReadFixture("con"))},
                      Models::ApplyOrder::Answer);
    }
    ~WorldTest() override
    {
        vorlApp::core::FileSerializer<>::SetStoragePath({});
        testing_support::ResetStatics();
    }

    // The fixture's player, town, map, group and wares, each as its edit changes it.
    void ApplyWorld(const Edit& user = {}, const Edit& town = {}, const Edit& wares = {}, const Edit& map = {})
    {
        Models::Apply({.user = Decode<vorlApp::models::User>(Edited("user", user)),
                       .town = Decode<vorlApp::models::Town>(Edited("town", town)),
                       .map = Decode<vorlApp::models::Map>(Edited("map", map)),
                       .group = Decode<vorlApp::models::Group>(Edited("group", {})),
                       .wares = Decode<vorlApp::models::Wares>(Edited("wares", wares))},
                      Models::ApplyOrder::Answer);
    }

    // A later snapshot of one model (the version raised so that the hub takes it).
    template<class T>
    void Replace(const std::string& name, const Edit& edit)
    {
        engine::Json json = Edited(name, edit);
        json["version"] = json.value("version", 1) + (++_versions);
        vorlApp::models::ServerModels offer;
        auto model = Decode<T>(json);
        if constexpr (std::is_same_v<T, vorlApp::models::User>)
            offer.user = model;
        else if constexpr (std::is_same_v<T, vorlApp::models::Town>)
            offer.town = model;
        else if constexpr (std::is_same_v<T, vorlApp::models::Wares>)
            offer.wares = model;
        else if constexpr (std::is_same_v<T, vorlApp::models::Map>)
            offer.map = model;
        else if constexpr (std::is_same_v<T, vorlApp::models::Group>)
            offer.group = model;
        Models::Apply(offer, Models::ApplyOrder::Answer);
    }

    static engine::Json Edited(const std::string& name, const Edit& edit)
    {
        engine::Json json = ReadFixture(name);
        if (edit)
            edit(json);
        return json;
    }

    // The fixture's "now": its running pizza upgrade started long before and ends long after.
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(engine::FromUnixMilliseconds(1'780'000'000'000));

private:
    testing_support::TempDir _data;
    int _versions = 0;
};

} // namespace worldtest
