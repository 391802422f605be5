/*
 * Fills one side's panel from a profile and three counters. Both SetData overloads store their
 * input, reset the counters and call UpdateView, which writes the numbers and lets the profile
 * pick the matching Visit; that Visit decides on name, picture, rank and booster row. The playback
 * overload also subscribes to the stacks, whose amount events then keep losses and current count
 * up to date until the next SetData. Widget references are tested before use, so a panel may lack
 * some of them.
 */
#include "battle/BattlePartyOverlayController.h"

#include <algorithm>

#include "base/Debug.h"
#include "battle/BattleReport.h"
#include "battle/UnitController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/Constants.h"
#include "models/Models.h"
#include "models/profiles/IAdminProfile.h"
#include "models/profiles/IGroupProfile.h"
#include "models/profiles/INpcProfile.h"
#include "models/profiles/IUserProfile.h"
#include "models/profiles/UserHelpers.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/StringExtensions.h"

namespace battle {

using vorlApp::models::profiles::UserHelpers;

const std::vector<std::string>& BattlePartyOverlayController::attackBoosterTypes()
{
    // The order is the slot order: ShowBoosters pairs the first child of the row with the first
    // entry, and so on.
    static const std::vector<std::string> types = {"powerOffensive", "healthOffensive", "medEvac", "lootBonus"};
    return types;
}

const std::vector<std::string>& BattlePartyOverlayController::defenseBoosterTypes()
{
    static const std::vector<std::string> types = {"powerDefensive", "healthDefensive"};
    return types;
}

void BattlePartyOverlayController::SetData(std::shared_ptr<const vorlApp::models::profiles::IProfile> profile, int startValue)
{
    // Subscriptions to the stacks of an earlier playback go first, so that their events no longer
    // count into this panel.
    _units.clear();
    _profile = std::move(profile);
    _start = startValue;
    _losses = 0;
    _current = startValue;
    _boostersShown = false;
    UpdateView();
    // With a null profile no Visit runs, so the row has to be hidden here as well.
    ShowBoosterRow(false);
}

void BattlePartyOverlayController::SetData(std::shared_ptr<const vorlApp::models::profiles::IProfile> profile,
                                           const std::vector<UnitController*>& units, bool isAttacker,
                                           const std::vector<std::string>& boosters)
{
    _units.clear();
    _profile = std::move(profile);
    _start = 0;
    // Null units and units without a model count nothing and are skipped again when subscribing.
    // Stacks of 30 and 20 give a start of 50.
    for (UnitController* unit : units)
        if (unit && unit->model())
            _start += unit->model()->amount();
    _losses = 0;
    _current = _start;
    if (roleIcon)
        roleIcon->SetSprite(isAttacker ? attackerIcon : defenderIcon);
    // Has to be set before UpdateView, because the Visit for a user profile reads it to show or
    // hide the row.
    _boostersShown = true;
    UpdateView();
    for (UnitController* unit : units) {
        if (!unit || !unit->model())
            continue;
        _units.push_back(unit->model()->AmountChanged.Subscribe(
            [this](const BattleUnitModel& model, const BattleUnitModel::BattleUnitModelAmountEvent& e) {
                // A stack counts down to 0 only: kills beyond what it has are no losses.
                const int from = std::max(0, e.oldAmount);
                const int to = std::max(0, e.newAmount);
                (void)model;
                // With a start of 50, a stack going from 5 to -3 adds 5 losses and leaves 45. A
                // stack that grows gives a negative difference, which takes losses back.
                _losses += from - to;
                _current = _start - _losses;
                WriteCounters();
            }));
    }
    ShowBoosters(isAttacker, boosters);
}

// Takes the numbers as given, without checking that they add up. If stacks are still followed,
// their next event works out the current count again from start and losses.
void BattlePartyOverlayController::SetCounters(int startValue, int lossesValue, int currentValue)
{
    _start = startValue;
    _losses = lossesValue;
    _current = currentValue;
    WriteCounters();
}

void BattlePartyOverlayController::WriteCounters()
{
    if (start)
        start->SetText(std::to_string(_start));
    if (losses)
        losses->SetText(std::to_string(_losses));
    if (current)
        current->SetText(std::to_string(_current));
}

// Without a profile only the counters change; name, picture and rank keep what they showed before.
void BattlePartyOverlayController::UpdateView()
{
    WriteCounters();
    if (_profile)
        _profile->Accept(*this);
}

// Needs _profile to be set. UpdateView guarantees this by calling Accept only on a profile that is
// there.
void BattlePartyOverlayController::ShowNameAndPicture()
{
    if (userContainer)
        userContainer->SetActive(true);
    if (username)
        username->SetText(scene::ui::StringExtensions::Literal(_profile->name()));
    if (logo)
        logo->SetData(_profile, true);
}

void BattlePartyOverlayController::Visit(const vorlApp::models::profiles::IUserProfile& profile)
{
    ShowNameAndPicture();
    if (rankIcon) {
        // Switched on again because an earlier profile without a rank may have hidden it through
        // ShowWithoutRank.
        rankIcon->GetGameObject().SetActive(true);
        rankIcon->SetSprite(BattleReport::RankPicture(profile));
    }
    if (rankName) {
        rankName->GetGameObject().SetActive(true);
        rankName->SetText(UserHelpers::RankText(profile));
    }
    ShowBoosterRow(_boostersShown);
}

void BattlePartyOverlayController::Visit(const vorlApp::models::profiles::INpcProfile&)
{
    ShowWithoutRank();
}

// Panels show players and computer opponents; any other side is told and shown by name and picture.
void BattlePartyOverlayController::Visit(const vorlApp::models::profiles::IGroupProfile&)
{
    vorlApp::core::Debug::LogError("not implemented: BattlePartyOverlayController shows no group profile; name and picture only");
    ShowWithoutRank();
}

void BattlePartyOverlayController::Visit(const vorlApp::models::profiles::IAdminProfile&)
{
    vorlApp::core::Debug::LogError("not implemented: BattlePartyOverlayController shows no admin profile; name and picture only");
    ShowWithoutRank();
}

void BattlePartyOverlayController::ShowWithoutRank()
{
    ShowNameAndPicture();
    if (rankIcon)
        rankIcon->GetGameObject().SetActive(false);
    if (rankName)
        rankName->GetGameObject().SetActive(false);
    // Hidden even in a playback, whatever _boostersShown says.
    ShowBoosterRow(false);
}

void BattlePartyOverlayController::ShowBoosterRow(bool shown)
{
    if (boosterContainer)
        boosterContainer->SetActive(shown);
}

void BattlePartyOverlayController::ShowBoosters(bool isAttacker, const std::vector<std::string>& boosters)
{
    engine::GameObject* row = boosterContainer.Get();
    if (!row)
        return;
    const std::vector<std::string>& list = isAttacker ? attackBoosterTypes() : defenseBoosterTypes();
    auto con = vorlApp::models::Models::con();
    std::size_t i = 0;
    for (engine::GameObject& child : row->Children()) {
        // The defense list has two entries, so in a row of four images the last two are switched
        // off.
        if (i >= list.size()) {
            child.SetActive(false);
            ++i;
            continue;
        }
        const std::string& type = list[i++];
        child.SetActive(true);
        if (auto* image = child.GetComponent<engine::Image>()) {
            // Without constants or without an entry for the type the image keeps its sprite, but
            // its color is still set.
            const vorlApp::models::constants::BoosterItem* item = con ? con->boosterItems.Find(type) : nullptr;
            if (item)
                image->SetSprite(item->icon);
            // An attacker with only "medEvac" gets the third image at full opacity and the other
            // three at an alpha of 96/255, about 0.38.
            const bool used = std::find(boosters.begin(), boosters.end(), type) != boosters.end();
            image->SetColor(used ? activeColor : inactiveColor);
        }
    }
}

} // namespace battle
