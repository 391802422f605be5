/*
 * Fills a leader board row from whichever kind of profile it is given. Show keeps the profile and
 * lets it call back the matching Visit. The user and group versions need the ranking's own row
 * types, which carry the place and the score; other profiles end in LeaveBlank. A row can be shown
 * again with another profile, so these paths rewrite the texts and switch the logo on or off
 * instead of relying on the row's earlier state.
 */
#include "social/ranking/ARankingEntry.h"

#include "base/Debug.h"
#include "core/actions/GetRanking.h"
#include "engine/platform/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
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
    if (text)
        text->SetText(value);
}

std::string Score(int score)
{
    return engine::Culture::Current().FormatNumber(score, "N0");
}

} // namespace

std::string ARankingEntry::PositionText(int position)
{
    return position <= 0 ? "-" : std::to_string(position);
}

std::size_t ARankingEntry::PositionSpriteIndex(int position)
{
    // Places 1, 2 and 3 give 0, 1 and 2, while 0 and 4 both give 3, so the result always fits the
    // four sprites.
    return position >= 1 && position <= 3 ? static_cast<std::size_t>(position - 1) : 3;
}

void ARankingEntry::Show(std::shared_ptr<const models::profiles::IProfile> profile)
{
    // Stored before Accept, because the Visit methods hand this shared pointer to the logo and
    // themselves receive just a reference.
    _profile = std::move(profile);
    if (_profile)
        _profile->Accept(*this);
    else
        LeaveBlank("missing");
}

void ARankingEntry::SetPosition(int position)
{
    Write(_textPosition.Get(), PositionText(position));
    if (_imgPosition)
        _imgPosition->SetSprite(_positionSprites[PositionSpriteIndex(position)]);
}

void ARankingEntry::Visit(const models::profiles::IUserProfile& profile)
{
    // Place and score are read from the ranking's subtype, so a user profile of another type
    // cannot fill the row.
    const auto* row = dynamic_cast<const core::actions::UserRankProfile*>(&profile);
    if (!row) {
        LeaveBlank("user without a place");
        return;
    }
    SetPosition(row->position);
    Write(_textScore.Get(), Score(row->score));
    Write(_textTop.Get(), StringExtensions::Literal(profile.name()));
    if (_logo) {
        // An earlier blank row, or one of a player without a group, may have hidden the logo.
        _logo->GetGameObject().SetActive(true);
        _logo->SetData(_profile, true);
    }
    Write(_textMiddle.Get(), Localization::Get("rank_" + std::to_string(profile.rank())));
    ShowRankPicture(*row);
    Write(_textBottom.Get(), StringExtensions::Literal(models::profiles::UserHelpers::GroupText(profile)));
}

void ARankingEntry::Visit(const models::profiles::IGroupProfile& profile)
{
    const auto* row = dynamic_cast<const core::actions::GroupRankProfile*>(&profile);
    if (!row) {
        LeaveBlank("group without a place");
        return;
    }
    SetPosition(row->position);
    Write(_textScore.Get(), Score(row->score));
    if (_logo)
        _logo->GetGameObject().SetActive(true);
    // Group ID 0 stands for no group: the place, score and member count are still written, but the
    // logo is hidden and the founder's line emptied.
    if (profile.groupID() != 0) {
        if (_logo)
            _logo->SetData(_profile, true);
        Write(_textTop.Get(), StringExtensions::Literal(profile.name()));
        Write(_textMiddle.Get(), Localization::Get("founder") + ": " + StringExtensions::Literal(profile.bossName()));
    } else {
        // The player's own row when he has no group.
        if (_logo)
            _logo->GetGameObject().SetActive(false);
        Write(_textTop.Get(), Localization::Get("ranking.noGroup"));
        Write(_textMiddle.Get(), std::string());
    }
    HideRankPicture();
    Write(_textBottom.Get(), Localization::Get("groupMembers") + ": " + std::to_string(profile.numMembers()) + "/" + std::to_string(GROUP_SIZE_LIMIT));
}

void ARankingEntry::Visit(const models::profiles::INpcProfile&)
{
    LeaveBlank("npc");
}

void ARankingEntry::Visit(const models::profiles::IAdminProfile&)
{
    LeaveBlank("admin");
}

void ARankingEntry::LeaveBlank(const char* kind)
{
    core::Debug::LogError(std::string("ranking: a row of a ") + kind + " profile is not implemented here; left blank");
    // The texts may still hold an earlier profile, so they are emptied one by one; Write skips a
    // bottom line the template left out.
    for (engine::Text* text : {_textPosition.Get(), _textTop.Get(), _textMiddle.Get(), _textBottom.Get(), _textScore.Get()})
        Write(text, std::string());
    if (_logo)
        _logo->GetGameObject().SetActive(false);
    HideRankPicture();
}

} // namespace vorlApp::social
