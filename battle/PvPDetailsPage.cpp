/*
 * Shows a drawn duel opponent and turns the player's clicks into a change of opponent or an
 * attack. UpdateData copies the duel into the page and redraws it; a change of the user redraws
 * from the same copies. An opponent change goes out as a request whose answer comes back through
 * UpdateData, and the attack is set up from the stored copies.
 */
#include "battle/PvPDetailsPage.h"

#include "battle/PvpParts.h"
#include "ui/widgets/UnitImage.h"
#include "core/actions/GetDuelOpponent.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/User.h"
#include "ui/Dialog.h"
#include "ui/OverlayController.h"
#include "ui/sound/Sound.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/StringExtensions.h"

namespace battle {

using vorlApp::models::Localization;
using vorlApp::models::Models;
using scene::ui::StringExtensions;

namespace {

// Sends an opponent change; its answer's duel is shown, a refused one leaves the current duel.
template<class Request>
void ChangeOpponent(engine::WeakRef<PvPDetailsPage> page)
{
    engine::Log::Info(std::string("battle: sends ") + (std::is_same_v<Request, vorlApp::core::actions::ChangeDuelOpponent> ? "changeDuelOpponent"
                                                                                                                         : "changeDuelOpponentWithToken"));
    // The weak reference lets an answer that arrives after the page is destroyed pass without
    // effect.
    std::make_shared<Request>()->Run([page](const vorlApp::core::actions::GetDuelOpponentResult& result) {
        if (page)
            page->UpdateData(result.duel);
    });
}

} // namespace

std::string PvPDetailsPage::ProtectionHintText()
{
    return StringExtensions::Color(StringExtensions::Bold(Localization::Get("pvpProtectionHintPre")), StringExtensions::RED) + " " +
           Localization::Get("pvpProtectionHint");
}

std::string PvPDetailsPage::GetTitle() const
{
    return Localization::Get("duelTitle");
}

void PvPDetailsPage::OnEnable()
{
    scene::ui::OverlayController::OfferHints({"pvp"});
    // The callback holds a bare this, which is why the subscription ends in OnDisable.
    _userChanged = vorlApp::models::User::Changed.Add([this] { UpdateView(); });
}

void PvPDetailsPage::OnDisable()
{
    _userChanged = {};
}

void PvPDetailsPage::UpdateData(const vorlApp::models::Duel& data)
{
    // The images are made for the first duel and reused afterwards, since adding them again would
    // double the row.
    if (_unitImages.empty() && _unitContainer) {
        if (PvPProtectionHint)
            PvPProtectionHint->SetText(ProtectionHintText());
        _unitImages = scene::ui::UnitImage::AddDefenseUnits(*_unitContainer.Get(), unitImageTemplate);
    }
    _opponent = data.opponent;
    _opponentUnits = data.units;
    _opponentPositions = data.positions;
    _loot = data.wares;
    _skin = data.skin;
    UpdateView();
}

void PvPDetailsPage::UpdateView()
{
    auto user = Models::user();
    // Comes before the opponent check, so the hint follows the user's items even with no duel
    // loaded. Only the presence of the item counts, not its value.
    if (PvPProtectionHint)
        PvPProtectionHint->GetGameObject().SetActive(user && user->durationItems.find("pvpProtection") != user->durationItems.end());
    if (!_opponent)
        return;
    if (_txtOpponentName)
        _txtOpponentName->SetText(StringExtensions::Literal(_opponent->name()));
    PvpParts::ShowGroup(_txtOpponentGroupName.Get(), _opponent.get());
    // Updates the images and also yields the total shown beside them.
    const int units = scene::ui::UnitImage::SetAvailability(_unitImages, _opponentUnits);
    if (_txtUnitNum)
        _txtUnitNum->SetText(engine::Culture::Current().FormatNumber(units, "N0"));
    if (_loot)
        PvpParts::ShowLoot({money, whisky, bubbly, schnaps, beer}, *_loot);
    if (_opponentLogo)
        _opponentLogo->SetData(_opponent, true);
    // Must test the tokens as OnChangeOpponentClick does, so that the colour matches what a click
    // will offer; without a user it is the coin colour.
    if (imageChangeOpponent)
        imageChangeOpponent->SetColor(user && user->changeOpponentToken > 0 ? BTN_FREE_COLOR : BTN_COIN_COLOR);
}

void PvPDetailsPage::OnChangeOpponentClick()
{
    scene::sound::Sound::BUTTON.Play();
    auto user = Models::user();
    auto con = Models::con();
    engine::WeakRef<PvPDetailsPage> self = this;
    const int tokens = user ? user->changeOpponentToken : 0;
    // With 0 tokens and a duelChangeCoins of 5 the player is asked to pay 5 coins; with 2 tokens
    // the dialog below offers a free change instead. Either way the request is sent from the
    // dialog's callback, not from this click.
    if (tokens <= 0) {
        const int coins = con ? con->game.duelChangeCoins : 0;
        scene::ui::Dialog::ConfirmBuy(
            coins, [self] { ChangeOpponent<vorlApp::core::actions::ChangeDuelOpponent>(self); }, Localization::Get("map.change.title"),
            Localization::Get("map.change.text", {"coins", engine::Culture::Current().FormatNumber(coins, "N0")}));
        return;
    }
    scene::ui::Dialog::Show(
        Localization::Get("map.change.title"), Localization::Get("map.changeFree.text", {"tokens", tokens}), "yes",
        [self](scene::ui::Dialog& dialog) {
            dialog.SlideOut();
            ChangeOpponent<vorlApp::core::actions::ChangeDuelOpponentWithToken>(self);
        },
        "no");
}

void PvPDetailsPage::OnStartBattleClick()
{
    scene::sound::Sound::BUTTON.Play();
    if (!_opponent)
        return;
    // A duel carries the fixed DUEL_SECTOR_ID as its sector; the loot is not passed on.
    PvpParts::AttackFromTown(vorlApp::town::BattleTargetModel(vorlApp::models::Duel::DUEL_SECTOR_ID, _opponent, _opponentUnits, _opponentPositions, _skin));
}

} // namespace battle
