/*
 * Shows one war of the history as a row and opens it on a tap. SetData stores the entry and lets
 * the opponent's profile call back the Visit overload for its kind, which sets the name and the
 * logo; the times, score and result follow. Only a profile with a real group id gets a logo, the
 * other kinds end in NotAGroup. OnClick uses the stored war id to request the full war and passes
 * the answer to the result window.
 */
#include "social/group/GroupWarListEntry.h"

#include <memory>

#include "base/Debug.h"
#include "core/Utilities.h"
#include "core/actions/GetGroupWarInfo.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Log.h"
#include "engine/platform/TimeZone.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "models/profiles/IAdminProfile.h"
#include "models/profiles/IGroupProfile.h"
#include "models/profiles/INpcProfile.h"
#include "models/profiles/IUserProfile.h"
#include "social/group/GroupParts.h"
#include "social/group/GroupTexts.h"
#include "social/group/GroupWarResult.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/StringExtensions.h"

namespace vorlApp::social {

using scene::ui::StringExtensions;

std::string GroupWarListEntry::TimeText(const core::actions::GroupWarEntry& entry)
{
    const std::string start = core::Utilities::GetNaturalTime(entry.dtStart);
    if (!entry.dtEnd)
        return start + " - ???";
    // A war from 22:00 to 23:00 UTC stays on one date and its end is just a time; one from 23:30
    // to 00:30 UTC crosses midnight, so its end gets the full natural time.
    const bool sameDay = engine::CalendarDate(entry.dtStart, engine::TimeZoneChoice::Utc) ==
                         engine::CalendarDate(*entry.dtEnd, engine::TimeZoneChoice::Utc);
    const std::string end = sameDay ? engine::Culture::Current().FormatDate(*entry.dtEnd, engine::Culture::DateStyle::ShortTime,
                                          engine::TimeZoneChoice::Local)
                                    : core::Utilities::GetNaturalTime(*entry.dtEnd);
    return start + " - " + end;
}

void GroupWarListEntry::SetData(const core::actions::GroupWarEntry& entry)
{
    // Stored before Accept, since Visit for a group reads the entry from here and returns at once
    // without one.
    _data = entry;
    entry.opponent.Accept(*this);
    // A war without an end has no duration yet, so the text is cleared instead of keeping that of
    // the row's previous war.
    GroupParts::SetText(duration.Get(), entry.dtEnd ? core::Utilities::FormatTime(*entry.dtEnd - entry.dtStart) : std::string());
    GroupParts::SetText(time.Get(), TimeText(entry));
    GroupParts::SetText(score.Get(), GroupTexts::Number(entry.points) + " : " + GroupTexts::Number(entry.opponentPoints));
    // Running is tested before victory, so a war still going on never reads as won or lost,
    // whatever its points. The colour below follows the same order and must stay in step with the
    // key.
    const char* key = entry.IsActive() ? "active" : entry.IsVictory() ? "victory" : "defeat";
    const engine::Color color = entry.IsActive() ? activeColor : entry.IsVictory() ? victoryColor : defeatColor;
    GroupParts::SetText(resultText.Get(), models::Localization::Get(key));
    if (engine::Button* button = result.Get())
        if (auto* image = button->GetGameObject().GetComponent<engine::Image>())
            image->SetColor(color);
    if (engine::Text* text = score.Get())
        text->SetColor(color);
}

void GroupWarListEntry::Visit(const models::profiles::IGroupProfile& profile)
{
    if (!_data)
        return;
    // The history reads every opponent as a group; one without a group id was none.
    if (profile.groupID() <= 0) {
        NotAGroup(profile);
        return;
    }
    if (scene::ui::Logo* logo = opponentLogo.Get()) {
        // NotAGroup switches the logo off, so a row bound again to a real group has to switch it
        // back on.
        GroupParts::SetActive(logo, true);
        // The visitor sees only the interface; the copy for the logo is made from the stored
        // entry, which holds the concrete group profile.
        logo->SetData(std::make_shared<const models::profiles::GroupProfile>(_data->opponent), true);
    }
    GroupParts::SetText(opponentName.Get(), StringExtensions::Literal(profile.name()));
}

// Common end of every opponent that cannot be shown as a group: logs the war id, or 0 when no
// entry is stored, hides the logo and leaves the name.
void GroupWarListEntry::NotAGroup(const models::profiles::IProfile& profile)
{
    core::Debug::LogWarning("group: the opponent of the war " + std::to_string(_data ? _data->warID : 0) + " is no group");
    GroupParts::SetActive(opponentLogo.Get(), false);
    GroupParts::SetText(opponentName.Get(), StringExtensions::Literal(profile.name()));
}

void GroupWarListEntry::Visit(const models::profiles::IUserProfile& profile)
{
    NotAGroup(profile);
}

void GroupWarListEntry::Visit(const models::profiles::INpcProfile& profile)
{
    NotAGroup(profile);
}

void GroupWarListEntry::Visit(const models::profiles::IAdminProfile& profile)
{
    NotAGroup(profile);
}

void GroupWarListEntry::OnClick()
{
    scene::sound::Sound::BUTTON.Play();
    // A row that was never filled still clicks audibly but requests nothing.
    if (!_data)
        return;
    engine::Log::Info("group: the war " + std::to_string(_data->warID) + " of the history is loaded");
    // The callback captures nothing of the row, so the answer may arrive after the row has been
    // bound to another war or destroyed.
    std::make_shared<core::actions::GetGroupWarInfo>(_data->warID)->Run([](const core::actions::GetGroupWarInfo::Result& answer) {
        GroupWarResult::Open(answer.warInfo, GroupWarResult::Opener::PAGE);
    });
}

} // namespace vorlApp::social
