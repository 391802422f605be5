/*
 * Shows one revenge and starts its attack. Open hands a copy of the revenge to the window,
 * UpdateData stores it, and UpdateView draws from the stored copy. While the page is enabled, each
 * change of the user draws it again, so UpdateView has to cope with being run repeatedly and
 * before any data has come.
 */
#include "battle/RevengeDetailsPage.h"

#include "battle/PvpParts.h"
#include "battle/RevengesPage.h"
#include "ui/widgets/UnitImage.h"
#include "engine/platform/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "models/User.h"
#include "ui/OverlayController.h"
#include "ui/Window.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/StringExtensions.h"

namespace battle {

using vorlApp::models::Localization;

void RevengeDetailsPage::Open(const Assets::scripts::models::Revenge& revenge)
{
    // The copy lets the callback run after the caller's revenge is gone.
    auto shown = std::make_shared<Assets::scripts::models::Revenge>(revenge);
    scene::ui::Window::Show<RevengeDetailsPage>(TAG, [shown](RevengeDetailsPage* page) {
        if (page)
            page->UpdateData(*shown);
    });
}

std::string RevengeDetailsPage::GetTitle() const
{
    // A battle whose number is a multiple of 1988 earns a title of its own.
    if (_revenge && _revenge->battleID % 1988 == 0)
        return Localization::Get("revengeTitleEasteregg");
    // Also the title while no revenge is stored yet. Of the numbers above, 3976 (2 x 1988) gets
    // the special one and 3977 this one.
    return Localization::Get("revengeTitle");
}

void RevengeDetailsPage::OnEnable()
{
    scene::ui::OverlayController::OfferHints({"pvp"});
    _userChanged = vorlApp::models::User::Changed.Add([this] { UpdateView(); });
}

void RevengeDetailsPage::OnDisable()
{
    // Assigning an empty subscription drops the old one, whose callback holds a bare this.
    _userChanged = {};
}

void RevengeDetailsPage::UpdateData(const Assets::scripts::models::Revenge& data)
{
    // The unit cells are made once and reused for later revenges; they must exist before
    // UpdateView sets their numbers.
    if (_unitImages.empty() && unitContainer)
        _unitImages = scene::ui::UnitImage::AddDefenseUnits(*unitContainer.Get(), unitImageTemplate);
    _revenge = data;
    UpdateView();
}

void RevengeDetailsPage::UpdateView()
{
    // A user change can arrive before UpdateData has run.
    if (!_revenge || !_revenge->opponent)
        return;
    if (txtOpponentName)
        txtOpponentName->SetText(scene::ui::StringExtensions::Literal(_revenge->opponent->name()));
    PvpParts::ShowGroup(txtOpponentGroupName.Get(), _revenge->opponent.get());
    const int units = scene::ui::UnitImage::SetAvailability(_unitImages, _revenge->units);
    if (txtUnitNum)
        txtUnitNum->SetText(engine::Culture::Current().FormatNumber(units, "N0"));
    // Without wares the loot cells keep their former values.
    if (_revenge->wares)
        PvpParts::ShowLoot({money, whisky, bubbly, schnaps, beer}, *_revenge->wares);
    if (opponentLogo)
        opponentLogo->SetData(_revenge->opponent, true);
}

void RevengeDetailsPage::OnStartBattleClick()
{
    scene::sound::Sound::BUTTON.Play();
    if (_revenge && _revenge->opponent)
        PvpParts::AttackFromTown(vorlApp::town::BattleTargetModel(*_revenge));
}

void RevengeDetailsPage::OnBackButtonClick()
{
    scene::sound::Sound::BUTTON.Play();
    scene::ui::Window::Show(RevengesPage::TAG);
}

} // namespace battle
