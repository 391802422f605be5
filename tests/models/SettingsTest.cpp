/*
 * Checks the Settings options against user snapshots that arrive through the hub. An option finds
 * its value under its name in the user's settings and announces a change only when the value
 * differs from before. SetValue and ToggleValue do not touch the value: they send a request, and
 * the option changes once a later snapshot brings the new value. The options are static objects,
 * reachable by name through Settings::instance().
 */
#include "HubTest.h"
#include "PlayerFixtures.h"

#include "base/Errors.h"
#include "models/Settings.h"

namespace vorlApp::models::test {
namespace {

using types::Settings;
using Json = engine::Json;

class SettingsTest : public HubTest {
protected:

    // Null settings leave the member out of the snapshot altogether. Within one test the versions
    // have to rise, so that the hub takes each user as newer than the last.
    static void ApplySettings(int version, Json settings)
    {
        Json user{{"version", version}, {"userID", 1001}};
        if (!settings.is_null())
            user["settings"] = std::move(settings);
        ApplyAnswer(Decode<User>(user));
    }

    // Takes the place of the request sender for one test and puts the previous one back when it is
    // destroyed.
    RecordedRequests requests;
};

TEST_F(SettingsTest, TheEightOptionsAreRegisteredByTheirNames)
{
    // The names are the keys of the user's settings and do not always follow the constants:
    // INFO_OVERLAY is "info".
    const std::pair<const char*, Settings*> options[] = {{"music", &Settings::MUSIC}, {"sound", &Settings::SOUND},
        {"buildingLevel", &Settings::BUILDING_LEVEL}, {"pushMessages", &Settings::PUSH_MESSAGES},
        {"friendlist", &Settings::FRIENDLIST}, {"info", &Settings::INFO_OVERLAY},
        {"chat_global", &Settings::CHAT_GLOBAL}, {"questTracking", &Settings::QUEST_TRACKING}};
    EXPECT_EQ(Settings::instance().size(), 8u);
    for (const auto& [name, option] : options) {
        SCOPED_TRACE(name);
        // Compares addresses, since the registry must lead to the static option itself and not to
        // a copy.
        EXPECT_EQ(Settings::instance().at(name), option);
        EXPECT_EQ(option->ToString(), name);
        EXPECT_FALSE(option->IsEnabled()) << "off until a user model brings it";
    }
}

TEST_F(SettingsTest, ValuesFollowTheUserModelAndChangedFiresOnlyForADifferentValue)
{
    std::vector<std::string> changes;
    auto music = Settings::MUSIC.Changed.Add([&](bool on) { changes.push_back(std::string("music ") + (on ? "on" : "off")); });
    auto push = Settings::PUSH_MESSAGES.Changed.Add([&](bool on) { changes.push_back(std::string("push ") + (on ? "on" : "off")); });

    ApplyAnswer(Decode<User>(FixtureJson("user.json")));
    EXPECT_TRUE(Settings::MUSIC.IsEnabled());
    EXPECT_TRUE(Settings::CHAT_GLOBAL.IsEnabled());
    EXPECT_FALSE(Settings::PUSH_MESSAGES.IsEnabled());
    EXPECT_EQ(changes, std::vector<std::string>{"music on"}) << "push messages stay off: no event";

    changes.clear();
    ApplySettings(2, FixtureJson("user.json")["settings"]);
    EXPECT_TRUE(changes.empty()) << "the same settings again change nothing";

    // The settings are replaced as a whole, not merged: music is not named and so goes off. Sound
    // goes on as well, but nothing listens to it here.
    ApplySettings(3, Json{{"sound", true}, {"pushMessages", true}});
    EXPECT_FALSE(Settings::MUSIC.IsEnabled()) << "a missing option is off";
    EXPECT_EQ(changes, (std::vector<std::string>{"music off", "push on"}));

    changes.clear();
    ApplySettings(4, Json());
    EXPECT_EQ(changes, std::vector<std::string>{"push off"});
    for (const auto& [name, option] : Settings::instance())
        EXPECT_FALSE(option->IsEnabled()) << name << ": a snapshot without settings has every option off";
}

TEST_F(SettingsTest, SwitchingAsksTheServerAndTheValueWaitsForItsAnswer)
{
    // Must run before the first ApplySettings, because it needs a hub without a user. The explicit
    // catch is there to compare the message, which EXPECT_THROW cannot do.
    try {
        Settings::MUSIC.SetValue(true);
        ADD_FAILURE() << "no user model: nothing to switch";
    } catch (const InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "user model not available");
    }
    EXPECT_THROW(Settings::MUSIC.ToggleValue(), InvalidOperationException);
    EXPECT_TRUE(requests.sent.empty());

    ApplySettings(1, Json{{"sound", true}});
    Settings::MUSIC.SetValue(true);
    Settings::MUSIC.SetValue(true);
    Settings::MUSIC.SetValue(false);
    EXPECT_EQ(requests.sent, (std::vector<SentRequest>{ModifyUser("music", "1"), ModifyUser("music", "1")}))
        << "both go out while the value is still off; switching to the current value sends nothing";
    EXPECT_FALSE(Settings::MUSIC.IsEnabled());

    std::vector<bool> sound;
    auto subscription = Settings::SOUND.Changed.Add([&](bool on) { sound.push_back(on); });
    requests.sent.clear();
    Settings::SOUND.ToggleValue();
    // On is sent as "1" and off as "0". Sound is on at this point, so toggling asks for "0".
    EXPECT_EQ(requests.sent, std::vector<SentRequest>{ModifyUser("sound", "0")});
    EXPECT_TRUE(Settings::SOUND.IsEnabled()) << "still on until the server says otherwise";
    ApplySettings(2, Json{{"sound", false}});
    EXPECT_EQ(sound, std::vector<bool>{false});
}

TEST_F(SettingsTest, AnOptionMadeAfterThePlayerArrivedTakesItsValueAtOnce)
{
    // The user comes first, so the constructor has to fetch the value itself: no later change
    // would bring it.
    ApplySettings(1, Json{{"custom", true}});
    {
        Settings custom("custom");
        EXPECT_TRUE(custom.IsEnabled());
        EXPECT_EQ(Settings::instance().at("custom"), &custom);
        // Destroyed before custom, as locals go in reverse order. After both are gone the name
        // must not be left in the registry.
        Settings later("custom");
        EXPECT_EQ(Settings::instance().at("custom"), &later) << "a later option of the same name replaces the entry";
    }
    EXPECT_EQ(Settings::instance().count("custom"), 0u) << "a destroyed option leaves the registry";
}

} // namespace
} // namespace vorlApp::models::test
