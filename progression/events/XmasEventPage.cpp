/*
 * Shows the player's stars against the number needed and sends the claim for the reward. While the
 * page is enabled, each change of the user model redraws it through Refresh; disabling it drops
 * the subscription. Claiming alters no field here: the texts and the slider follow the user model
 * at its next change.
 */
#include "progression/events/XmasEventPage.h"

#include <memory>

#include "core/actions/SeasonalEventRequests.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/User.h"
#include "town/PageParts.h"
#include "ui/widgets/StringExtensions.h"

namespace vorlApp::progression {

using models::Localization;
using scene::ui::StringExtensions;

std::string XmasEventPage::GetTitle() const
{
    return Localization::Get("xmasEvent.pageTitle");
}

void XmasEventPage::OnEnable()
{
    engine::WeakRef<XmasEventPage> self(this);
    _userChanged = models::User::Changed.Add([self] {
        if (XmasEventPage* page = self.Get())
            page->Refresh();
    });
}

void XmasEventPage::OnDisable()
{
    _userChanged = {};
}

void XmasEventPage::Refresh()
{
    auto user = models::Models::user();
    // Without a record the page keeps what it last showed.
    if (!user || !user->xmasEvent)
        return;
    const auto& e = *user->xmasEvent;
    if (engine::Slider* slider = progress.Get()) {
        slider->SetMaxValue(static_cast<float>(e.starsNeeded));
        slider->SetValue(static_cast<float>(e.stars));
    }
    town::PageParts::SetText(progressText.Get(), std::to_string(e.stars) + " / " + std::to_string(e.starsNeeded));
    town::PageParts::SetText(description.Get(), Localization::Get("xmasEvent.description",
        {"stars", StringExtensions::Color(Localization::Get("xmasEvent.stars.number.pl", {"num", e.starsNeeded}), StringExtensions::BLUE)}));
    // The claim opens at exactly the needed count: with 10 needed, 9 stars leave the button off
    // and 10 turn it on.
    if (engine::Button* button = claimReward.Get())
        button->SetInteractable(e.stars >= e.starsNeeded);
}

void XmasEventPage::OnClaimClick()
{
    auto request = std::make_shared<core::actions::ClaimXmasReward>();
    if (engine::Button* button = claimReward.Get())
        request->SetButton(*button);
    engine::Log::Info("xmas: claims the reward");
    request->Run();
}

} // namespace vorlApp::progression
