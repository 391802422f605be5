/*
 * Fills a leader card in two independent ways: SetReward writes the coins, and Show draws the
 * profile. Show stores the profile and lets it call the matching Visit, which draws a user or
 * group that is a ranking row and sends other kinds to LeaveBlank. The two can come in either
 * order and be repeated, since neither touches the other's texts.
 */
#include "social/ranking/HofLeader.h"

#include <string>

#include "base/Debug.h"
#include "core/actions/GetRanking.h"
#include "engine/platform/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "models/profiles/IGroupProfile.h"
#include "models/profiles/IUserProfile.h"
#include "models/profiles/UserHelpers.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/StringExtensions.h"

namespace vorlApp::social {

using models::Localization;
using scene::ui::StringExtensions;

namespace {

constexpr int GROUP_SIZE_LIMIT = 20;

void Write(engine::Text* text, const std::string& value)
{
    // Skipping a null text is what lets a card template go without its bottom line.
    if (text)
        text->SetText(value);
}

std::string Number(int value)
{
    // Digits are grouped by the current culture and decimals left out: 12500 reads 12,500 in
    // English.
    return engine::Culture::Current().FormatNumber(value, "N0");
}

} // namespace

void HofLeader::SetReward(int reward)
{
    Write(textReward.Get(), Number(reward));
}

void HofLeader::Show(std::shared_ptr<const models::profiles::IProfile> profile)
{
    // The logo is given this shared pointer from inside Visit, so it has to be set before Accept.
    _profile = std::move(profile);
    if (_profile)
        _profile->Accept(*this);
    else
        LeaveBlank("missing");
}

void HofLeader::Visit(const models::profiles::IUserProfile& profile)
{
    // The score sits on the ranking's subtype. A user profile of another type lacks it, and the
    // card is blanked rather than half filled.
    const auto* row = dynamic_cast<const core::actions::UserRankProfile*>(&profile);
    if (!row) {
        LeaveBlank("user without a place");
        return;
    }
    Write(textScore.Get(), Number(row->score));
    Write(textTop.Get(), StringExtensions::Literal(profile.name()));
    if (logo) {
        logo->GetGameObject().SetActive(true);
        logo->SetData(_profile, true);
    }
    Write(textMiddle.Get(), Localization::Get("rank_" + std::to_string(profile.rank())));
    Write(textBottom.Get(), StringExtensions::Literal(models::profiles::UserHelpers::GroupText(profile)));
}

void HofLeader::Visit(const models::profiles::IGroupProfile& profile)
{
    const auto* row = dynamic_cast<const core::actions::GroupRankProfile*>(&profile);
    if (!row) {
        LeaveBlank("group without a place");
        return;
    }
    Write(textScore.Get(), Number(row->score));
    // Group ID 0 means no group and hides the logo; any other ID also brings back a logo that an
    // earlier profile hid.
    if (logo)
        logo->GetGameObject().SetActive(profile.groupID() != 0);
    if (profile.groupID() != 0) {
        if (logo)
            logo->SetData(_profile, true);
        Write(textTop.Get(), StringExtensions::Literal(profile.name()));
        Write(textMiddle.Get(), Localization::Get("founder") + ": " + StringExtensions::Literal(profile.bossName()));
    } else {
        Write(textTop.Get(), Localization::Get("ranking.noGroup"));
        Write(textMiddle.Get(), std::string());
    }
    // Written for a player without a group too. Seven members read 7/20 after the label.
    Write(textBottom.Get(), Localization::Get("groupMembers") + ": " + std::to_string(profile.numMembers()) + "/" + std::to_string(GROUP_SIZE_LIMIT));
}

void HofLeader::Visit(const models::profiles::INpcProfile&)
{
    LeaveBlank("npc");
}

void HofLeader::Visit(const models::profiles::IAdminProfile&)
{
    LeaveBlank("admin");
}

void HofLeader::LeaveBlank(const char* kind)
{
    core::Debug::LogError(std::string("hall of fame: a leader of a ") + kind + " profile is not implemented here; left blank");
    // The reward belongs to the card's place and stays.
    for (engine::Text* text : {textTop.Get(), textMiddle.Get(), textBottom.Get(), textScore.Get()})
        Write(text, std::string());
    // Showing a user or a real group later switches the logo on again.
    if (logo)
        logo->GetGameObject().SetActive(false);
}

} // namespace vorlApp::social
