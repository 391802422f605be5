/*
 * Switches the tab between its sections and fills the ware's header. Show goes through
 * ActivateSection, which repaints the navigation buttons, deactivates the section shown and
 * activates the new one. SetSectionHeader then fills the header from the map and the constants,
 * and returns early while the transport count equals the one it last drew.
 */
#include "map/OutpostPage.h"

#include "base/Debug.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/OutpostNavigation.h"
#include "map/OutpostSectionBuildings.h"
#include "map/OutpostSectionHint.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "models/Map.h"
#include "models/Models.h"
#include "ui/OverlayController.h"
#include "ui/ResourceHolder.h"
#include "ui/widgets/StringExtensions.h"

namespace vorlApp::map {

using models::Localization;
using models::Models;

std::string OutpostPage::GetTitle() const
{
    return Localization::Get("outpost.title." + type);
}

void OutpostPage::Start()
{
    if (engine::Text* title = resourceTitle.Get())
        title->SetText(GetTitle());
}

void OutpostPage::Show(const std::string& tag)
{
    TabPage::Show(tag);
    scene::ui::OverlayController::OfferHints({"outpostMenu"});
    if (AOutpostSection* current = _currentSection.Get())
        ActivateSection(*current);
    else
        ActivateSection<OutpostSectionBuildings>();
    SetSectionHeader();
    if (AOutpostSection* shown = _currentSection.Get())
        engine::Log::Info("outpost: the " + type + " tab shows its " + shown->GetName());
}

void OutpostPage::ActivateSection(AOutpostSection& requested)
{
    if (&requested == _currentSection.Get())
        return;
    AOutpostSection* section = &requested;
    auto current = Models::map();
    const bool assigned = current && current->transports.Find(type);
    OutpostSectionHint* hint = FirstSection<OutpostSectionHint>();
    // Without a hint section in the tab the request stands, even for an unassigned ware.
    if (!assigned && hint)
        section = hint;
    // The swap above can land on the section already shown: with the hint up and the ware
    // unassigned, a tap on another button ends here and changes nothing.
    if (section == _currentSection.Get())
        return;
    for (const auto& weak : navigations)
        if (OutpostNavigation* navigation = weak.Get()) {
            navigation->SetActive(navigation->target.Get() == section, greyscaler);
            // Once the ware has its outpost there is nothing to assign.
            if (hint && navigation->target.Get() == hint)
                navigation->GetGameObject().SetActive(!assigned);
        }
    if (AOutpostSection* shown = _currentSection.Get())
        shown->Deactivate();
    // This method does not assign _currentSection itself but hands it to Activate, so the old
    // section has to be read and deactivated first.
    section->Activate(type, _currentSection);
}

void OutpostPage::Refresh(AOutpostSection& section)
{
    ActivateSection(section);
    SetSectionHeader();
}

// With five stars and a value of 3, stars 0 to 2 are opaque and 3 and 4 drop to STAR_OFF; a value
// of 0 fades the whole row.
void OutpostPage::SetStars(const std::vector<engine::WeakRef<engine::CanvasGroup>>& stars, int value)
{
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (engine::CanvasGroup* star = stars[i].Get())
            star->SetAlpha(static_cast<int>(i) < value ? 1.0f : STAR_OFF);
}

void OutpostPage::SetSectionHeader()
{
    auto current = Models::map();
    auto con = Models::con();
    if (!current || !con)
        return;
    const int numTransports = static_cast<int>(current->transports.size());
    // The count starts at -1, so the first call passes even when the map has no transports.
    if (numTransports == _numTransports)
        return;
    const models::Map::Transport* transport = current->transports.Find(type);
    const int outpostID = transport ? transport->outpostID : current->GetNextOutpostID();
    // No outpost is left for the ware (every one serves another): the header names none.
    const models::Constants::Outpost* outpost = con->outposts.Find(outpostID);

    engine::WeakRef<engine::Image> icon = resourceIcon;
    // The callback holds a weak reference and a copy of the ware instead of the page, so it does
    // nothing once the image is gone.
    _iconLoaded = scene::ui::ResourceHolder::LoadResourceEvent.Add([icon, ware = type](scene::ui::ResourceHolder& holder) {
        if (engine::Image* picture = icon.Get())
            picture->SetSprite(holder.resourcesNamed.Item(ware));
    });
    if (engine::Text* text = stateText.Get())
        text->SetText(outpost ? Localization::Get("outpost.title.from",
                                    {"state", scene::ui::StringExtensions::Color(scene::ui::StringExtensions::Literal(outpost->name), NAME_COLOR)})
                              : std::string());
    const models::Constants::TradeWare* ware = con->tradeWares.Find(type);
    SetStars(revenueStats, ware ? ware->revenue : 0);
    SetStars(riskStats, ware ? ware->risk : 0);
    SetStars(transportStats, outpost ? outpost->speed : 0);
    // Stored last, so a call that returned early for want of the map or the constants is tried
    // again.
    _numTransports = numTransports;
}

} // namespace vorlApp::map
