/*
 * Shows how many Halloween tokens of each kind the player has, enables a kind's claim button once
 * enough are there, and reveals the earned avatar items. Refresh carries the figures from the user
 * model to the widgets and runs again on user changes while the page is enabled. A claim goes out
 * as a request; the page alters no counts itself, so new figures show up with the next Refresh.
 */
#include "progression/events/HalloweenEventPage.h"

#include <charconv>
#include <memory>

#include "core/actions/SeasonalEventRequests.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/User.h"
#include "town/PageParts.h"
#include "ui/ResourceHolder.h"
#include "ui/widgets/StringExtensions.h"

namespace vorlApp::progression {

using models::Localization;
using scene::ui::StringExtensions;

std::string HalloweenEventPage::GetTitle() const
{
    return Localization::Get("HalloweenEvent.pageTitle");
}

// For 3 of 10 this gives a bold "3 / 10" in the normal colour, and from 10 of 10 on it takes the
// ready colour. Refresh uses the same comparison for the claim button, so colour and button agree.
std::string HalloweenEventPage::ProgressText(int count, int needed)
{
    const engine::Culture& culture = engine::Culture::Current();
    const std::string text = culture.FormatNumber(count, "N0") + " / " + culture.FormatNumber(needed, "N0");
    return StringExtensions::Color(StringExtensions::Bold(text), count >= needed ? _readyColor : _normalColor);
}

void HalloweenEventPage::OnEnable()
{
    // The user can still change after the page is destroyed, so the callback goes through a weak
    // reference.
    engine::WeakRef<HalloweenEventPage> self(this);
    _userChanged = models::User::Changed.Add([self] {
        if (HalloweenEventPage* page = self.Get())
            page->Refresh();
    });
}

void HalloweenEventPage::OnDisable()
{
    _userChanged = {};
}

void HalloweenEventPage::Refresh()
{
    auto user = models::Models::user();
    // Without a user or a Halloween record the page keeps its last contents.
    if (!user || !user->halloweenEvent)
        return;
    const auto& e = *user->halloweenEvent;
    // Puts the needed number into the token's translated name and colours it, ready to be set into
    // the description sentence.
    auto kind = [](const char* key, int needed) {
        return StringExtensions::Color(Localization::Get(key, {"num", needed}), StringExtensions::BLUE);
    };
    town::PageParts::SetText(description.Get(), Localization::Get("HalloweenEvent.description",
        {"bats", kind("HalloweenEvent.bats.number.pl", e.batsNeeded), "spiders", kind("HalloweenEvent.spiders.number.pl", e.spidersNeeded),
            "pumpkins", kind("HalloweenEvent.pumpkins.number.pl", e.pumpkinsNeeded)}));
    struct Line {
        engine::Text* progress;
        engine::Button* claim;
        int count;
        int needed;
    };
    // Each entry ties one kind's widgets to that kind's counts, so the four values must stay
    // matched. The widgets are looked up anew on every refresh and can be null.
    for (const Line& line : {Line{spidersProgress.Get(), spiderClaimReward.Get(), e.spiders, e.spidersNeeded},
             Line{batsProgress.Get(), batClaimReward.Get(), e.bats, e.batsNeeded},
             Line{pumpkinsProgress.Get(), pumpkinClaimReward.Get(), e.pumpkins, e.pumpkinsNeeded}}) {
        town::PageParts::SetText(line.progress, ProgressText(line.count, line.needed));
        if (line.claim)
            line.claim->SetInteractable(line.count >= line.needed);
    }
    for (const auto& indicator : avatarItemEarnedIndicators) {
        engine::Image* image = indicator.Get();
        if (!image)
            continue;
        const std::string& name = image->GetGameObject().Name();
        int id = 0;
        // The whole name has to be a number: "13" gives item 13, while "13a" stops short of the
        // end and "icon" fails at once, and such pictures are skipped with their visibility
        // untouched.
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
        if (error != std::errc() || end != name.data() + name.size())
            continue;
        const bool earned = user->avatarItems.find(id) != user->avatarItems.end();
        // The icon needs the loaded resources but the visibility does not. An item earned before
        // loading is done appears with the picture it already has, and a later Refresh sets the
        // icon.
        if (const scene::ui::ResourceHolder* holder = scene::ui::ResourceHolder::Instance(); earned && holder && holder->Loaded())
            image->SetSprite(holder->avatarIconsNamed[id]);
        image->GetGameObject().SetActive(earned);
    }
}

void HalloweenEventPage::OnClaimClick(const std::string& tokenType)
{
    auto request = std::make_shared<core::actions::ClaimHalloweenReward>(tokenType);
    // A type other than "spider" or "bat" falls to the pumpkin button, while the request carries
    // the type as given.
    engine::Button* button = tokenType == "spider" ? spiderClaimReward.Get() : tokenType == "bat" ? batClaimReward.Get() : pumpkinClaimReward.Get();
    if (button)
        request->SetButton(*button);
    engine::Log::Info("halloween: claims the " + tokenType + " reward");
    request->Run();
}

} // namespace vorlApp::progression
