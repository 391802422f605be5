/*
 * Keeps a list box and a flag picture in step with the language stored in the preferences. The
 * first Update() shows the stored choice and only then hooks OnChoice() to the list. From there a
 * new pick opens a question: "yes" writes the preferences and quits, "no" puts the list back.
 * While enabled, the component also listens for dialogs sliding out, which covers a question
 * closed without an answer.
 */
#include "store/settings/LanguageSettingsEntity.h"

#include <utility>

#include "core/App.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "ui/Dialog.h"
#include "ui/widgets/ListBox.h"

namespace vorlApp::store {
namespace {

// "flags/de" names the language "de".
std::string LanguageOf(const scene::ui::ListBox::SpritePtr& sprite)
{
    if (!sprite)
        return {};
    // The last slash counts, and a name without one is returned whole.
    const auto slash = sprite->name.rfind('/');
    return slash == std::string::npos ? sprite->name : sprite->name.substr(slash + 1);
}

} // namespace

// With nothing stored and the game running in "fr", the loop finds the picture "flags/fr" and
// returns the value beside it, 3 in the list that the settings page builds.
int LanguageSettingsEntity::StoredIndex() const
{
    engine::Preferences& preferences = engine::Preferences::Instance();
    if (preferences.HasKey(App::LANGUAGE_INDEX_KEY))
        return preferences.GetInt(App::LANGUAGE_INDEX_KEY, 0);
    // Nothing chosen here yet: the list shows the language the game runs in.
    if (const scene::ui::ListBox* list = languageOptions.Get())
        for (std::size_t i = 0; i < list->optionSprites.size() && i < list->optionInts.size(); ++i)
            if (LanguageOf(list->optionSprites[i]) == App::Culture().TwoLetterLanguage())
                return list->optionInts[i];
    return 0;
}

void LanguageSettingsEntity::Update()
{
    // exchange() returns the old value, so only the first call gets past this line.
    if (std::exchange(_started, true))
        return;
    if (auto* text = label.Get())
        text->SetText(models::Localization::Get("settings.language.label"));
    ShowStored();
    if (auto* list = languageOptions.Get())
        list->onValueChanged = [this](scene::ui::ListBox&) { OnChoice(); };
}

void LanguageSettingsEntity::OnEnable()
{
    // The handler does not look at which dialog closed; comparing the values keeps unrelated
    // dialogs from redrawing the list. After "yes" the stored index already equals the list's
    // value, so nothing is put back.
    _dialogSlidOut = scene::ui::Dialog::OnSlideOut.Subscribe([this](scene::ui::Dialog&) {
        if (auto* list = languageOptions.Get(); list && list->valueInt != StoredIndex())
            ShowStored();
    });
}

void LanguageSettingsEntity::OnDisable()
{
    _dialogSlidOut = {};
}

void LanguageSettingsEntity::ShowStored()
{
    scene::ui::ListBox* list = languageOptions.Get();
    if (!list)
        return;
    // Quietly: putting the list back is no choice of the player's.
    auto handler = std::exchange(list->onValueChanged, {});
    list->SetValue(StoredIndex());
    list->onValueChanged = std::move(handler);
    if (auto* flag = countryFlag.Get())
        flag->SetSprite(list->valueSprite);
}

void LanguageSettingsEntity::OnChoice()
{
    scene::ui::ListBox* list = languageOptions.Get();
    // Picking the language that is already stored asks nothing, and a negative index means that no
    // option is selected.
    if (!list || list->GetSelectedIndex() < 0 || list->valueInt == StoredIndex())
        return;
    const int chosen = list->valueInt;
    const scene::ui::ListBox::SpritePtr picture = list->valueSprite;
    // The dialog may outlive this row, so its callbacks hold the row weakly and the choice by
    // copy: "yes" still stores the language when the row is gone.
    engine::WeakRef<LanguageSettingsEntity> self(this);
    scene::ui::Dialog::Show(models::Localization::Get("settings.language.change.title"),
        models::Localization::Get("settings.language.change.text"), "yes",
        [self, chosen, picture](scene::ui::Dialog& dialog) {
            if (auto* row = self.Get())
                if (auto* flag = row->countryFlag.Get())
                    flag->SetSprite(picture);
            engine::Preferences& preferences = engine::Preferences::Instance();
            preferences.SetString(App::LANGUAGE_KEY, LanguageOf(picture));
            preferences.SetInt(App::LANGUAGE_INDEX_KEY, chosen);
            // Written out before Quit(), so that the choice is there at the next start.
            preferences.Save();
            engine::Log::Info("settings: the language " + LanguageOf(picture) + " takes effect at the next start");
            engine::DeviceServices::Instance().Quit();
            dialog.SlideOut();
        },
        "no",
        [self](scene::ui::Dialog& dialog) {
            if (auto* row = self.Get())
                row->ShowStored();
            dialog.SlideOut();
        });
}

} // namespace vorlApp::store
