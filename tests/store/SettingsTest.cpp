/*
 * Checks the rows of the settings page: on/off switches, the language list and the linked
 * accounts. A switch does not flip itself; it sends modifyUser and redraws when the changed user
 * model arrives. The language is kept in the preferences instead and takes a confirmed dialog,
 * after which the application quits. The tests run on their own preferences and find rows by type
 * and, for settings rows, by name.
 */
#include "AccountFixture.h"

#include "core/App.h"
#include "engine/platform/FakeDeviceServices.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Settings.h"
#include "store/settings/FacebookSettingEntity.h"
#include "store/settings/LanguageSettingsEntity.h"
#include "store/settings/SettingsEntity.h"
#include "store/settings/SettingsPage.h"
#include "store/settings/WebAccountSettingEntity.h"
#include "ui/widgets/ListBox.h"

namespace {

using vorlApp::store::SettingsEntity;
using vorlApp::store::SettingsPage;

class SettingsTest : public storetest::AccountTest {
protected:
    // Starts with fresh preferences, so that a language stored here does not reach other tests.
    // The destructor restores the earlier ones.
    SettingsTest() { _previous = engine::Preferences::SetInstance(std::make_shared<engine::Preferences>()); }
    ~SettingsTest() override { engine::Preferences::SetInstance(_previous); }

    SettingsPage& Open() { return OpenPage<SettingsPage>(SettingsPage::TAG); }
    // Finds a row below the page. For SettingsEntity and types derived from it, the setting name
    // must match as well, and the empty default matches just a row without a name; for other types
    // the first row found is returned. The choice is made at compile time because other types need
    // not have a settingName. It throws when nothing fits, since a reference cannot be empty.
    template<class Row>
    Row& RowOf(SettingsPage& page, const std::string& name = {})
    {
        for (Row* row : page.GetGameObject().GetComponentsInChildren<Row>(true))
            if constexpr (std::is_base_of_v<SettingsEntity, Row>) {
                if (row->settingName == name)
                    return *row;
            } else {
                return *row;
            }
        throw std::runtime_error("no row " + name);
    }
    static engine::FakeDeviceServices& Device() { return dynamic_cast<engine::FakeDeviceServices&>(engine::DeviceServices::Instance()); }

private:
    std::shared_ptr<engine::Preferences> _previous;
};

TEST_F(SettingsTest, ASwitchAsksForTheOppositeAndRedrawsOnlyWhenTheModelBringsIt)
{
    SettingsPage& page = Open();
    auto& music = RowOf<SettingsEntity>(page, "music");
    EXPECT_EQ(music.buttonText->GetText(), "On");
    EXPECT_EQ(music.labelText->GetText(), "Music");
    music.OnButtonClick();
    auto sent = Sent("modifyUser");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Field("field"), "music");
    // The request carries the opposite of the present state: "0" because music is on. Further
    // down, push messages are off and ask for "1".
    EXPECT_EQ(sent[0].Field("value"), "0");
    EXPECT_EQ(music.buttonText->GetText(), "On") << "not before the model says so";
    Answer(sent[0].requestID, {{"status", "ok"}}, {{"user", Edited("user", [](engine::Json& user) {
        user["version"] = 50;
        user["settings"]["music"] = false;
    })}});
    Frames(1);
    EXPECT_EQ(music.buttonText->GetText(), "Off");
    EXPECT_EQ(music.buttonImage->GetColor(), music.buttonColorOff);
    auto& push = RowOf<SettingsEntity>(page, "pushMessages");
    push.OnButtonClick();
    EXPECT_EQ(Sent("modifyUser")[0].Field("value"), "1");
}

TEST_F(SettingsTest, TheLanguageAsksOnceForANewChoiceAndOnlyYesStoresIt)
{
    // Stored before the page opens, because the row takes its selection from here when it is set
    // up.
    engine::Preferences::Instance().SetInt(vorlApp::App::LANGUAGE_INDEX_KEY, 1);
    SettingsPage& page = Open();
    auto& row = RowOf<vorlApp::store::LanguageSettingsEntity>(page);
    scene::ui::ListBox& list = *row.languageOptions.Get();
    EXPECT_EQ(list.valueInt, 1);

    // Two changes within one frame. The first leaves the stored language and the second returns to
    // it, so a single question is expected.
    list.SetSelectedIndex(0);
    list.SetSelectedIndex(1);
    Frames(1);
    EXPECT_EQ(scene::ui::Dialog::History().size(), 1u) << "back on the stored language: no second question";
    scene::ui::Dialog::Click(1);  // "no"
    Frames(10);
    EXPECT_EQ(list.valueInt, 1);

    list.SetSelectedIndex(3);
    Frames(1);
    // Closing the dialog by its background has to count as a refusal: the selection returns to the
    // stored index 1. The quit count below is still 0 after both the "no" and this dismissal.
    scene::ui::Dialog::GetInstance()->OnBackgroundClick();
    Frames(10);
    EXPECT_EQ(list.valueInt, 1) << "a dismissal puts the stored language back";
    EXPECT_EQ(Device().QuitCount(), 0);

    list.SetSelectedIndex(2);
    Frames(1);
    // Agreeing stores both the language code and its index, and then quits once.
    scene::ui::Dialog::Click(0);  // "yes"
    EXPECT_EQ(engine::Preferences::Instance().GetString(vorlApp::App::LANGUAGE_KEY), "es");
    EXPECT_EQ(engine::Preferences::Instance().GetInt(vorlApp::App::LANGUAGE_INDEX_KEY), 2);
    EXPECT_EQ(Device().QuitCount(), 1);
}

TEST_F(SettingsTest, LinkedAccountRowsIgnoreTaps)
{
    ApplyUser([](engine::Json& user) {
        user["hasFacebook"] = true;
        user["hasEmail"] = true;
        user["email"] = "ann@example.org";
    });
    SettingsPage& page = Open();
    auto& facebook = RowOf<vorlApp::store::FacebookSettingEntity>(page);
    EXPECT_EQ(facebook.buttonText->GetText(), "Connected");
    facebook.OnButtonClick();
    Frames(2);
    // Looks at requests of every kind, since a tap on a connected account should have no effect at
    // all.
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_EQ(RowOf<vorlApp::store::WebAccountSettingEntity>(page).buttonText->GetText(), "Connected");
}

} // namespace
