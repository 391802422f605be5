/*
 * Offers the next free outpost for a ware and sends the request that assigns it. Refresh writes
 * the text and settles whether the button can be pressed; OnStartClick relies on that state and
 * then reads the outpost's ID afresh. A successful assignment hands over to the buildings section
 * through the page.
 */
#include "map/OutpostSectionHint.h"

#include <memory>

#include "core/actions/MapRequests.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "map/MapRequests.h"
#include "map/OutpostPage.h"
#include "map/OutpostSectionBuildings.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "models/Map.h"
#include "models/Models.h"
#include "models/User.h"
#include "ui/widgets/StringExtensions.h"

namespace vorlApp::map {

using models::Localization;
using models::Models;
using scene::ui::StringExtensions;

void OutpostSectionHint::OnEnable()
{
    Refresh();
}

void OutpostSectionHint::Refresh()
{
    auto user = Models::user();
    auto current = Models::map();
    auto con = Models::con();
    if (!user || !current || !con)
        return;
    const int numTransports = static_cast<int>(current->transports.size());
    // The remembered pair is written only at the end of a full pass, so a call that left early for
    // missing models does not block the next one.
    if (user->iteration() == _iteration && numTransports == _numTransports)
        return;
    const int next = current->GetNextOutpostID();
    // With iteration 5, outpost 4 can be started while outpost 5 is still only required.
    const bool ready = next > 0 && next < user->iteration();
    const models::Constants::Outpost* outpost = con->outposts.Find(next);
    std::string text;
    if (outpost)
        text = Localization::Get(std::string("outpost.hint.") + (ready ? "start" : "required"),
            {"state", StringExtensions::Color(StringExtensions::Literal(outpost->name), StringExtensions::BLUE)});
    else
        text = Localization::Get("outpost.hint.none");
    if (engine::Text* hint = hintText.Get())
        hint->SetText(text);
    if (engine::Button* button = btnStart.Get())
        button->SetInteractable(ready && outpost);
    _iteration = user->iteration();
    _numTransports = numTransports;
}

void OutpostSectionHint::OnStartClick()
{
    auto current = Models::map();
    engine::Button* button = btnStart.Get();
    if (!current || !button || !button->IsInteractable())
        return;
    auto request = std::make_shared<core::actions::AssignOutpost>(_type, current->GetNextOutpostID());
    request->SetButton(*button);
    // Held weakly because the page may be gone when the answer arrives.
    engine::WeakRef<OutpostPage> page = parent;
    request->SetOnSuccess([page](const core::actions::DefaultResult&) {
        if (OutpostPage* shown = page.Get())
            shown->Refresh<OutpostSectionBuildings>();
    });
    MapRequests::Send(request);
}

} // namespace vorlApp::map
