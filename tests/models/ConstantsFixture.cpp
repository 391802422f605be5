/*
 * Reads the devserver's fixture files and builds the world FixtureWorldTest starts from: storage
 * folder, clock and cultures first, then the four decoded models in one Apply.
 */
#include "ConstantsFixture.h"

#include "engine/platform/Files.h"

namespace vorlApp::models::test {

engine::Json ReadFixture(const std::string& name)
{
    const auto path = std::filesystem::path(VORL_SOURCE_DIR) / "tools/devserver/fixtures" / name;
    auto text = engine::ReadFile(path);
    if (!text)
        throw std::runtime_error("cannot read the fixture " + path.string());
    return engine::Json::parse(*text);
}

void FixtureWorldTest::SetUp()
{
    HubTest::SetUp();
    core::FileSerializer<>::SetStoragePath(_data.Path() / "data");
    core::ServerClock::SetDeviceClock(_clock);
    // The delta and the cultures outlive a test, so what an earlier one set is overwritten here.
    core::ServerClock::SetDelta(engine::TimeSpan::zero());
    core::PlayerCulture::Set(&engine::Culture::Get("en-US"));
    engine::Culture::SetCurrent(engine::Culture::Get("en-US"));
    Models::Apply({.i18n = Decode<Localization>(ReadFixture("i18n-en.json")),
                      .con = Decode<Constants>(ReadFixture("con.json")),
                      .user = Decode<User>(ReadFixture("user.json")),
                      .town = Decode<Town>(ReadFixture("town.json"))},
        Models::ApplyOrder::Answer);
}

void FixtureWorldTest::TearDown()
{
    // The path outlives this object, while the folder belongs to its member _data.
    core::FileSerializer<>::SetStoragePath({});
    HubTest::TearDown();
}

} // namespace vorlApp::models::test
