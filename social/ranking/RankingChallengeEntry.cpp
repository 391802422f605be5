/*
 * Fills one row of a challenge leader board from a profile of unknown kind. Show keeps the profile
 * and lets it call back the Visit overload for its kind; the user overload draws the row, and the
 * others end in LeaveBlank. The widgets are public fields that may be unset, so they are tested
 * before use. The challenge rank picture arrives separately, through a resource event whose
 * subscription the row holds.
 */
#include "social/ranking/RankingChallengeEntry.h"

#include "base/Debug.h"
#include "core/actions/GetRanking.h"
#include "engine/platform/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/User.h"
#include "models/profiles/IUserProfile.h"
#include "models/profiles/UserHelpers.h"
#include "social/ranking/ARankingEntry.h"
#include "ui/ResourceHolder.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/StringExtensions.h"

namespace vorlApp::social {

using scene::ui::StringExtensions;

namespace {

// Skips a text field that isn't set, so callers can pass the result of Get() without checking it.
void Write(engine::Text* text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

} // namespace

// The profile is stored before Accept because the user overload passes the stored pointer on to
// the logo. A null profile is logged and shown as a blank row.
void RankingChallengeEntry::Show(std::shared_ptr<const models::profiles::IProfile> profile)
{
    _profile = std::move(profile);
    if (_profile)
        _profile->Accept(*this);
    else
        LeaveBlank("missing");
}

// The index must stay within 0 to 3, as positionSprites has four entries and isn't range-checked
// here. Returns the row so that calls can be chained.
RankingChallengeEntry& RankingChallengeEntry::SetPosition(int position)
{
    Write(textPosition.Get(), ARankingEntry::PositionText(position));
    if (imgPosition)
        imgPosition->SetSprite(positionSprites[ARankingEntry::PositionSpriteIndex(position)]);
    return *this;
}

void RankingChallengeEntry::Visit(const models::profiles::IUserProfile& profile)
{
    // Position, score and challenge rank are in UserRankProfile, not in the plain user interface.
    // A user profile without them can't be ranked, so the row is blanked before anything is drawn.
    const auto* row = dynamic_cast<const core::actions::UserRankProfile*>(&profile);
    if (!row) {
        LeaveBlank("user without a place");
        return;
    }
    SetPosition(row->position);
    // "N0" groups the digits by the current culture and drops decimals: 12345 reads "12,345" in US
    // English.
    Write(textScore.Get(), engine::Culture::Current().FormatNumber(row->score, "N0"));
    Write(textTop.Get(), StringExtensions::Literal(profile.name()));
    if (logo) {
        // Switched on again because LeaveBlank may have hidden it when the row showed something
        // else.
        logo->GetGameObject().SetActive(true);
        logo->SetData(_profile, true);
    }
    Write(textMiddle.Get(), models::Localization::Get("rank_" + std::to_string(profile.rank())));
    const int rank = row->challengeRank;
    Write(textChallengeRank.Get(), std::to_string(rank));
    // The callback gets a weak reference and a copy of the number, so it doesn't depend on the
    // image or the profile still existing when the resources arrive.
    engine::WeakRef<engine::Image> image = imgChallengeRank;
    _pictureLoaded = scene::ui::ResourceHolder::LoadResourceEvent.Add([image, rank](scene::ui::ResourceHolder& holder) {
        if (image)
            image->SetSprite(holder.challengeRanksNamed[scene::ui::ResourceHolder::ChallengeRankKey(rank)]);
    });
    // With no signed-in user the background stays off; otherwise it is on just for the row whose
    // user ID matches.
    auto user = models::Models::user();
    if (backgroundImage)
        backgroundImage->SetActive(user && user->userID() == profile.userID());
    Write(textBottom.Get(), StringExtensions::Literal(models::profiles::UserHelpers::GroupText(profile)));
}

void RankingChallengeEntry::Visit(const models::profiles::INpcProfile&)
{
    LeaveBlank("npc");
}

void RankingChallengeEntry::Visit(const models::profiles::IGroupProfile&)
{
    LeaveBlank("group");
}

void RankingChallengeEntry::Visit(const models::profiles::IAdminProfile&)
{
    LeaveBlank("admin");
}

// `kind` goes into the log message alone. The texts are emptied and the logo and highlight hidden
// so that an earlier player's details don't remain on the row.
void RankingChallengeEntry::LeaveBlank(const char* kind)
{
    core::Debug::LogError(std::string("challenge ranking: a row of a ") + kind + " profile is not implemented here; left blank");
    for (engine::Text* text : {textPosition.Get(), textTop.Get(), textMiddle.Get(), textBottom.Get(), textScore.Get(), textChallengeRank.Get()})
        Write(text, std::string());
    if (logo)
        logo->GetGameObject().SetActive(false);
    if (backgroundImage)
        backgroundImage->SetActive(false);
}

} // namespace vorlApp::social
