/*
 * Links a decoration in the scene to its catalogue entry through `decorationID` and to a player
 * through the profile given to MaybeShow. Catalogue changes refresh a private copy of the entry,
 * which names the decoration in errors and supplies its position. Visibility depends on the
 * profile alone, and the money icon on what waits at the decoration and on the town's money.
 */
#include "town/DecorationController.h"

#include "base/Debug.h"
#include "base/Errors.h"
#include "engine/scene/GameObject.h"
#include "models/Constants.h"
#include "models/Models.h"
#include "models/Town.h"
#include "models/constants/Lookup.h"
#include "models/profiles/IUserProfileable.h"
#include "town/DecorationWaresIcon.h"

#include <algorithm>
#include <fmt/format.h>

namespace vorlApp::town {

using models::Models;

void DecorationController::Init()
{
    _constantsChanged = models::Constants::Changed.Add([this] { OnConstantsChanged(); });
}

void DecorationController::OnConstantsChanged()
{
    auto con = Models::con();
    const models::constants::TownDecoration* entry = con ? con->townDecorations.Find(decorationID) : nullptr;
    if (!entry) {
        // A scene decoration the catalogue does not list cannot earn; it still shows when owned.
        VORL_DEBUG_LOG(fmt::format("the catalogue has no town decoration {}", decorationID));
        // Dropping the old copy makes GetPosition throw instead of returning a position the
        // catalogue no longer has.
        _townDecoration.reset();
        return;
    }
    // Copied, because `entry` points into the catalogue, which is held here only until the method
    // returns.
    _townDecoration = *entry;
}

bool DecorationController::MaybeShow(std::shared_ptr<const models::profiles::IUserProfileable> user)
{
    // The profile is kept even when it is null. A null profile hides the decoration.
    _user = std::move(user);
    bool shown = false;
    if (_user) {
        const std::vector<int> owned = _user->townDecorations();
        shown = std::find(owned.begin(), owned.end(), decorationID) != owned.end();
    }
    GetGameObject().SetActive(shown);
    return shown;
}

void DecorationController::AdjustWaresIcon(const models::Wares::DecorationWares* waiting)
{
    if (!waresIcon) {
        // Without a catalogue entry, a bare one made from the id still yields a name for the
        // message.
        const std::string name =
            _townDecoration ? _townDecoration->GetName() : models::constants::TownDecoration{decorationID}.GetName();
        throw InvalidOperationException("AdjustWaresIcon() for " + name + " - waresIcon not set");
    }
    // Goes with the first update even when nothing waits, and nothing in this class switches it on
    // again.
    if (visitIcon)
        visitIcon->SetActive(false);
    // Null and an amount of 0 both hide the icon. Otherwise its rotation follows the waiting
    // amount and its colour the town's money against the maximum.
    if (waiting && waiting->wares > 0) {
        waresIcon->AdjustRotation(waiting->wares, waiting->maxWares);
        auto town = models::constants::Loaded(Models::town(), "town");
        waresIcon->AdjustColor(town->wares.money(), town->maxWares.money());
        waresIcon->GetGameObject().SetActive(true);
    } else {
        waresIcon->GetGameObject().SetActive(false);
    }
}

std::int32_t DecorationController::GetPosition() const
{
    if (!_townDecoration)
        throw KeyNotFoundException(fmt::format("con.townDecorations has no entry \"{}\"", decorationID));
    return _townDecoration->position;
}

} // namespace vorlApp::town
