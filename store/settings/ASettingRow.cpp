/*
 * Shared behaviour of the settings rows: change subscriptions live from OnEnable to OnDisable and
 * call the subclass's Refresh, which can draw through Paint.
 */
#include "store/settings/ASettingRow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "models/User.h"

namespace vorlApp::store {

void ASettingRow::OnEnable()
{
    _textsChanged = models::Localization::Changed.Add([this] { Refresh(); });
    if (FollowsUser())
        _userChanged = models::User::Changed.Add([this] { Refresh(); });
}

void ASettingRow::OnDisable()
{
    // The callbacks hold a bare this, so the subscriptions are dropped when the row is disabled.
    _userChanged = {};
    _textsChanged = {};
}

void ASettingRow::Paint(const std::string& labelKey, const std::string& buttonKey, bool on)
{
    // Each widget is optional; one that is unset or gone is skipped.
    if (auto* label = labelText.Get())
        label->SetText(models::Localization::Get(labelKey));
    if (auto* caption = buttonText.Get())
        caption->SetText(models::Localization::Get(buttonKey));
    if (auto* image = buttonImage.Get())
        image->SetColor(on ? buttonColorOn : buttonColorOff);
}

} // namespace vorlApp::store
