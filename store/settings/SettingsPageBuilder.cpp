/*
 * Builds the settings page in code: a left column of switches, a right column of account rows, and
 * the device panel. RowAt() places a row by its index, ButtonRow() adds the label, the button and
 * the component behind it, SwitchRow() adds the setting's name, and LanguageRow() puts a flag and
 * a list box in place of the button. The page is turned off before its rows are added, so their
 * names and references are in place before they are enabled. The caller receives it still hidden.
 */
#include "store/settings/SettingsPageBuilder.h"

#include <string>

#include "engine/art/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "store/FormParts.h"
#include "store/settings/DeleteAccountSettingEntity.h"
#include "store/settings/DeviceManager.h"
#include "store/settings/DeviceManagerBuilder.h"
#include "store/settings/FacebookSettingEntity.h"
#include "store/settings/LanguageSettingsEntity.h"
#include "store/settings/PlayAccountSettingEntity.h"
#include "store/settings/PushSettingsEntity.h"
#include "store/settings/ResetAccountSettingEntity.h"
#include "store/settings/SettingsEntity.h"
#include "store/settings/SettingsPage.h"
#include "store/settings/WebAccountSettingEntity.h"
#include "ui/widgets/ListBox.h"
#include "ui/widgets/Widgets.h"

namespace vorlApp::store {
namespace {

namespace widgets = scene::ui::widgets;
using widgets::Place;

// Rows 52 high at a pitch of 60 leave a gap of 8 between them.
constexpr float ROW_HEIGHT = 52;
constexpr float ROW_PITCH = 60;
constexpr float COLUMN_WIDTH = 440;

// The languages the client speaks, by their value in the list.
struct Language {
    const char* code;
    const char* name;
};
// The position in this array becomes the index stored in the preferences, so a new language
// belongs at the end: moving "en" away from 1 would change what a stored 1 means. The code also
// names the flag sprite, from which the language is read back when it is stored.
constexpr Language LANGUAGES[] = {{"de", "Deutsch"}, {"en", "English"}, {"es", "Español"}, {"fr", "Français"}, {"it", "Italiano"}};

// Stretches the row over the column's width and hangs it from the top edge. The position is that
// of the row's centre: index 0 lies at -26, index 2 at -26 - 120 = -146.
engine::GameObject& RowAt(const char* name, engine::GameObject& column, int index)
{
    return widgets::Rect(name, column, {{0, 1}, {1, 1}, {0, ROW_HEIGHT}, {0, -ROW_HEIGHT / 2 - ROW_PITCH * float(index)}});
}

// The row's label at the left and its button at the right, wired to the row.
template<class Row>
Row& ButtonRow(const char* name, engine::GameObject& column, int index)
{
    engine::GameObject& object = RowAt(name, column, index);
    auto& row = object.AddComponent<Row>();
    row.labelText = &FormParts::Caption("Label", object, {{0, 0}, {1, 1}, {-170, 0}, {-85, 0}}, 22, {}, engine::TextAnchor::MiddleLeft);
    engine::Button& button = widgets::TextButton("Button", object, {{1, 0.5f}, {1, 0.5f}, {160, 46}, {-80, 0}}, "", "button_tint");
    row.buttonImage = button.GetGameObject().GetComponent<engine::Image>();
    // Relies on the caption being the button's first child.
    row.buttonText = button.GetGameObject().GetChild(0).GetComponent<engine::Text>();
    // The listener keeps a plain reference to the row, which sits on the button's parent object.
    button.OnClick().AddListener([&row] { row.OnButtonClick(); });
    return row;
}

template<class Switch>
void SwitchRow(const char* setting, engine::GameObject& column, int index)
{
    auto& row = ButtonRow<Switch>(setting, column, index);
    // Setting the name after adding the component is early enough only because the page is
    // inactive: the row looks its setting up when it is enabled.
    row.settingName = setting;
}

void LanguageRow(engine::GameObject& column, int index)
{
    engine::GameObject& object = RowAt("Language", column, index);
    // Off while the row is put together, so that the component does not start with its references
    // unset.
    object.SetActive(false);
    auto& row = object.AddComponent<LanguageSettingsEntity>();
    row.label = &FormParts::Caption("Label", object, {{0, 0}, {1, 1}, {-250, 0}, {-125, 0}}, 22, {}, engine::TextAnchor::MiddleLeft);
    auto& flag = widgets::Rect("Flag", object, {{1, 0.5f}, {1, 0.5f}, {44, 44}, {-224, 0}});
    row.countryFlag = &widgets::AddImage(flag, "white");
    row.countryFlag->SetType(engine::Image::Type::Simple);
    auto& list = widgets::Rect("Options", object, {{1, 0.5f}, {1, 0.5f}, {190, 46}, {-95, 0}});
    scene::ui::ListBox::Build(list, {190, 46}, 240);
    auto* box = list.GetComponent<scene::ui::ListBox>();
    // Fills three parallel lists, so that one index gives a language's value, name and flag: "es"
    // becomes 2, "Español" and "flags/es".
    for (int value = 0; const Language& language : LANGUAGES) {
        box->optionInts.push_back(value++);
        box->optionStrings.emplace_back(language.name);
        box->optionSprites.push_back(engine::SpriteLibrary::Get(std::string("flags/") + language.code));
    }
    box->Reset();
    row.languageOptions = box;
    object.SetActive(true);
}

} // namespace

SettingsPage& BuildSettingsPage(engine::GameObject& content)
{
    // Two columns of 440 plus 80 make a width of 960: a margin of 20 at each side and 40 between
    // the columns.
    auto& object = widgets::Rect("SettingsPage", content, Place::Center({2 * COLUMN_WIDTH + 80, 540}));
    object.SetTag(SettingsPage::TAG);
    object.SetActive(false);
    auto& page = object.AddComponent<SettingsPage>();

    // The column is 540 - 40 = 500 high, and its eight switches reach down to 7 * 60 + 52 = 472. A
    // ninth would need 532 and no longer fit.
    auto& left = widgets::Rect("Switches", object, {{0, 0}, {0, 1}, {COLUMN_WIDTH, -40}, {20 + COLUMN_WIDTH / 2, 0}});
    int index = 0;
    for (const char* setting : {"music", "sound", "buildingLevel"})
        SwitchRow<SettingsEntity>(setting, left, index++);
    SwitchRow<PushSettingsEntity>("pushMessages", left, index++);
    for (const char* setting : {"friendlist", "info", "chat_global", "questTracking"})
        SwitchRow<SettingsEntity>(setting, left, index++);

    auto& right = widgets::Rect("Account", object, {{1, 0}, {1, 1}, {COLUMN_WIDTH, -40}, {-20 - COLUMN_WIDTH / 2, 0}});
    index = 0;
    ButtonRow<FacebookSettingEntity>("Facebook", right, index++);
    auto& play = ButtonRow<PlayAccountSettingEntity>("PlayAccount", right, index++);
    // The headline and the button are the objects ButtonRow() has just made; Refresh() turns them
    // on through these references.
    play.headline = play.labelText->GetGameObject();
    play.button = play.buttonImage->GetGameObject();
    auto& icon = widgets::Rect("Icon", play.GetGameObject(), {{1, 0.5f}, {1, 0.5f}, {40, 40}, {-186, 0}});
    play.icon = &widgets::AddImage(icon, "white");
    play.icon->SetType(engine::Image::Type::Simple);
    ButtonRow<WebAccountSettingEntity>("WebAccount", right, index++);
    ButtonRow<ResetAccountSettingEntity>("Reset", right, index++);
    ButtonRow<DeleteAccountSettingEntity>("Delete", right, index++);
    // The language row's list opens downwards over the rows below it, so it comes last.
    engine::GameObject& devices = RowAt("Devices", right, index + 1);
    FormParts::Caption("Label", devices, {{0, 0}, {1, 1}, {-170, 0}, {-85, 0}}, 22, "settings.devices", engine::TextAnchor::MiddleLeft);
    engine::Button& toggle = FormParts::Button("Button", devices, {{1, 0.5f}, {1, 0.5f}, {160, 46}, {-80, 0}}, "settings.devices.show", "button_blue");
    // Takes index 5, the place left free above the devices row, which was already put at 6.
    LanguageRow(right, index);

    DeviceManager& manager = BuildDeviceManager(object);
    toggle.OnClick().AddListener([&manager] { manager.OnToggleClick(); });
    page.deviceManager = &manager;
    return page;
}

} // namespace vorlApp::store
