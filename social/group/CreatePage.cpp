/*
 * Runs the form that founds a group. Each showing subscribes the captions to text changes and
 * gives the logo builder a random image; hiding ends the subscription. A submit passes the rank,
 * name and tag checks in that order, stops with a dialog at the first that fails, and otherwise
 * sends the request, whose success callback opens the group window.
 */
#include "social/group/CreatePage.h"

#include <memory>

#include "base/Debug.h"
#include "core/actions/GroupManagementRequests.h"
#include "engine/platform/Log.h"
#include "engine/scene/Random.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "models/User.h"
#include "social/group/GroupParts.h"
#include "social/group/GroupTexts.h"
#include "social/group/LogoBuilderPage.h"
#include "ui/Dialog.h"
#include "ui/OverlayController.h"
#include "ui/UiController.h"
#include "ui/sound/Sound.h"

namespace vorlApp::social {
namespace {

using models::Localization;

void ShowError(const char* key)
{
    scene::ui::Dialog::Show(Localization::Get("error"), Localization::Get(key));
}

std::string TextOf(const engine::WeakRef<engine::InputField>& input)
{
    return input ? input->GetText() : std::string();
}

} // namespace

void CreatePage::OnEnable()
{
    _texts = models::Localization::Changed.Add([this] { OnTextsChanged(); });
    if (LogoBuilderPage* builder = logo.Get()) {
        // The image is written as background.middle.foreground, so draws of 3, 7 and 12 give
        // "3.7.12".
        const std::string image = std::to_string(engine::Random::Range(1, RANDOM_BACKGROUNDS + 1)) + "." +
                                  std::to_string(engine::Random::Range(1, RANDOM_MIDDLES + 1)) + "." +
                                  std::to_string(engine::Random::Range(1, RANDOM_FOREGROUNDS + 1));
        builder->SetImage(image);
    }
}

void CreatePage::OnDisable()
{
    // The listener captures this page, so it must not stay registered while the page is hidden;
    // OnEnable adds a new one.
    _texts.Reset();
}

void CreatePage::OnTextsChanged()
{
    GroupParts::SetText(nameCaption.Get(), Localization::Get("group.create.name"));
    GroupParts::SetText(tagCaption.Get(), Localization::Get("group.create.tag"));
    GroupParts::SetText(profileTextCaption.Get(), Localization::Get("group.create.profileText"));
    GroupParts::SetText(submitCaption.Get(), Localization::Get("group.create.submit"));
}

void CreatePage::OnSubmitClick()
{
    scene::sound::Sound::BUTTON.Play();
    auto user = models::User::instance();
    if (!user || !user->CanCreateGroup()) {
        ShowError("group.create.rankError");
        return;
    }
    // Trimming comes before the checks, so spaces at the ends don't count towards the name and tag
    // rules, and the strings checked are the ones sent.
    const std::string name = GroupTexts::Trim(TextOf(nameInput));
    const std::string tag = GroupTexts::Trim(TextOf(tagInput));
    if (!GroupTexts::IsValidName(name)) {
        ShowError("group.create.nameLengthError");
        return;
    }
    if (!GroupTexts::IsValidTag(tag)) {
        ShowError("group.create.tagLengthError");
        return;
    }
    LogoBuilderPage* builder = logo.Get();
    // Without a logo builder the request still carries a complete image, the first of each layer.
    const std::string image = builder ? builder->GetCurrentImage() : std::string("1.1.1");
    engine::Log::Info("group: founding a group");
    // The callback captures nothing of the page and looks the overlay up when the answer arrives,
    // so it doesn't matter whether the page still exists by then.
    std::make_shared<core::actions::CreateGroup>(name, tag, TextOf(profileTextInput), image)->Run([](const core::actions::DefaultResult&) {
        if (scene::ui::OverlayController* overlay = scene::ui::UiController::overlay())
            overlay->ShowFullscreen("group");
    });
}

} // namespace vorlApp::social
