/*
 * Shows one sector of the running group war: its owner, how long it has been held, its units and
 * any battle on it, and starts the attack. Only the index is handed in; each change of the group
 * fetches the sector again by that index and rebuilds the page, or closes it when the war or the
 * sector is gone. Rebuild lets the owner's profile choose the matching Visit, and a player's group
 * is visited in turn. Two timers keep the texts running between rebuilds. They and the
 * subscription call back into the page, so OnDisable drops all three.
 */
#include "social/group/GroupWarSectorDetailsPage.h"

#include <chrono>
#include <memory>

#include "base/Debug.h"
#include "core/App.h"
#include "core/TimerController.h"
#include "core/Utilities.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"
#include "models/User.h"
#include "models/profiles/GroupHelpers.h"
#include "models/profiles/IAdminProfile.h"
#include "models/profiles/IGroupProfile.h"
#include "models/profiles/INpcProfile.h"
#include "models/profiles/IUserProfile.h"
#include "models/profiles/UserHelpers.h"
#include "social/group/GroupParts.h"
#include "social/group/GroupTexts.h"
#include "town/BattleLocationTowns.h"
#include "town/battle/BattleTargetModel.h"
#include "ui/Controllers.h"
#include "ui/Window.h"
#include "ui/sound/Sound.h"
#include "ui/transitions/Transitions.h"
#include "ui/widgets/Logo.h"
#include "ui/widgets/StringExtensions.h"
#include "ui/widgets/UnitImage.h"

namespace vorlApp::social {
namespace {

using models::Localization;
using scene::ui::StringExtensions;

constexpr std::string_view PLAYER_COLOR = "#01AA98";
constexpr std::string_view NPC_COLOR = "#C35F5F";
constexpr std::string_view HELD_COLOR = "#00AA3D";

// Adds markup around the text as it is, so a name has to go through Literal before it comes here.
std::string Marked(const std::string& text, std::string_view color)
{
    return StringExtensions::Color(StringExtensions::Bold(text), color);
}

} // namespace

// The page may be null in the callback; then there is nothing to set. SetData only stores the
// index, and the sector itself is read in OnGroupChanged.
void GroupWarSectorDetailsPage::Open(int sectorIndex)
{
    scene::ui::Window::Show<GroupWarSectorDetailsPage>(TAG, [sectorIndex](GroupWarSectorDetailsPage* page) {
        if (page)
            page->SetData(sectorIndex);
    });
}

void GroupWarSectorDetailsPage::SetData(int sectorIndex)
{
    _sectorIndex = sectorIndex;
}

std::string GroupWarSectorDetailsPage::GetTitle() const
{
    // Indexes count from 0 and the title from 1: index 4 is titled as sector 5.
    return Localization::Get("groupWar.sector.title", {"sector", _sectorIndex + 1});
}

void GroupWarSectorDetailsPage::OnEnable()
{
    _groupChanged = models::Group::Changed.Add([this] { OnGroupChanged(); });
}

void GroupWarSectorDetailsPage::OnDisable()
{
    _timer.Reset();
    _conquerTimer.Reset();
    _groupChanged.Reset();
}

void GroupWarSectorDetailsPage::OnGroupChanged()
{
    auto group = models::Group::instance();
    auto close = [] {
        if (scene::ui::Window::GetInstance())
            scene::ui::Window::Hide(true);
    };
    if (!group || !group->groupWar) {
        close();
        return;
    }
    const auto& sectors = group->groupWar->sectors;
    // With 10 sectors the indexes 0 to 9 pass. The sign is tested before the cast, since a
    // negative int would turn into a huge unsigned number.
    if (_sectorIndex < 0 || static_cast<std::size_t>(_sectorIndex) >= sectors.size()) {
        core::Debug::LogWarning("group: the war has no sector of index " + std::to_string(_sectorIndex) + "; the page closes");
        close();
        return;
    }
    _sector = sectors[static_cast<std::size_t>(_sectorIndex)];
    Rebuild();
}

void GroupWarSectorDetailsPage::SetHeight(float height)
{
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform())) {
        rect->SetSizeDelta({rect->SizeDelta().x, height});
        // The offset follows the height, so a page anchored at the top with its pivot in the
        // middle keeps its upper edge: at a height of 400 the centre sits at -200.
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, -height / 2});
    }
    // Only the page on display may make the window lay itself out again.
    if (scene::ui::Window* window = GetWindow(); window && window->Current() == this)
        window->UpdateWindow();
}

// Dims and locks the button but leaves it visible. Hiding it is a separate matter, done for a
// sector of the own group.
void GroupWarSectorDetailsPage::SetStartBattleUsable(bool usable)
{
    engine::Button* button = startBattle.Get();
    if (!button)
        return;
    button->SetInteractable(usable);
    if (auto* group = button->GetGameObject().GetComponent<engine::CanvasGroup>())
        group->SetAlpha(usable ? 1.0f : BUSY_ALPHA);
}

// Starts from the defaults, then lets the owner change them. The button is shown and the full
// height set before Accept, because the visit of the own group hides the one and reduces the
// other; in reverse order those changes would be lost. The timers are dropped first, as ShowHeld
// starts a new one during the visit.
void GroupWarSectorDetailsPage::Rebuild()
{
    _timer.Reset();
    _conquerTimer.Reset();
    GroupParts::SetActive(startBattle.Get(), true);
    SetHeight(HEIGHT);
    if (_sector->owner)
        _sector->owner->Accept(*this);

    const engine::DateTime now = App::ServerNow();
    // No end time, or one that is reached or past, means no battle is running; an end exactly
    // equal to now counts as over.
    if (!_sector->dtBattleEnd || *_sector->dtBattleEnd <= now) {
        GroupParts::SetActive(activeBattleIndicator.Get(), false);
        SetStartBattleUsable(true);
    } else {
        GroupParts::SetActive(activeBattleIndicator.Get(), true);
        auto write = [this](double seconds) { GroupParts::SetText(activeBattleCountdown.Get(), core::Utilities::FormatTime(seconds)); };
        // Written once by hand so the countdown is right from the start: with the end 90 seconds
        // ahead it is given 90.
        write(std::chrono::duration<double>(*_sector->dtBattleEnd - now).count());
        _timer = core::TimerController::RegisterTimer(*_sector->dtBattleEnd, write, 1);
        SetStartBattleUsable(false);
    }
    // The unit pictures are created once and kept; later rebuilds only update them, which avoids a
    // second set in the container.
    if (_unitImages.empty())
        if (engine::GameObject* container = unitContainer.Get())
            _unitImages = scene::ui::UnitImage::AddDefenseUnits(*container, unitTemplate);
    scene::ui::UnitImage::SetAvailability(_unitImages, _sector->units);
    long long units = 0;
    for (const auto& [type, count] : _sector->units)
        units += count;
    GroupParts::SetText(unitCount.Get(), GroupTexts::Number(units));
}

// Writes the sentence on how long the owner has held the sector and keeps its duration counting
// up. The points are read once and stay fixed until the next rebuild.
void GroupWarSectorDetailsPage::ShowHeld(const std::string& key, const std::string& name, std::string_view nameColor, bool withPoints)
{
    const engine::DateTime since = _sector->dtConquer;
    const std::string points = GroupTexts::Number(_sector->points);
    // The lambda outlives this call inside the timer, so key, name and points are held as copies.
    // The colour is only a view, so callers must pass text that lasts, as the constants above do.
    auto write = [this, key, name = StringExtensions::Literal(name), nameColor, withPoints, points](double seconds) {
        const std::string held = Marked(core::Utilities::FormatTime(seconds), HELD_COLOR);
        GroupParts::SetText(detailsText.Get(), withPoints
                ? Localization::Get(key, {"duration", held, "points", Marked(points, HELD_COLOR), "name", Marked(name, nameColor)})
                : Localization::Get(key, {"duration", held, "name", Marked(name, nameColor)}));
    };
    write(std::chrono::duration<double>(App::ServerNow() - since).count());
    _conquerTimer = core::TimerController::RegisterUpTimer(since, write);
}

// Fills the player's part, then sends this visitor on to the player's group, so that Visit for a
// group completes the page.
void GroupWarSectorDetailsPage::Visit(const models::profiles::IUserProfile& profile)
{
    GroupParts::SetText(owner.Get(), StringExtensions::Literal(profile.name()));
    if (scene::ui::Logo* logo = ownerImage.Get())
        logo->SetData(_sector->owner, true);
    GroupParts::SetActive(rankContainer.Get(), true);
    if (engine::Image* icon = rankIcon.Get()) {
        // A failing rank picture is logged and skipped, so the rank name, the held text and the
        // group still get written.
        try {
            icon->SetSprite(models::profiles::UserHelpers::RankIcon(profile));
        } catch (const std::exception& e) {
            core::Debug::LogException(e, "sector owner's rank picture");
        }
    }
    GroupParts::SetText(rankName.Get(), models::profiles::UserHelpers::RankText(profile));
    ShowHeld("groupWar.sectorDetails.user", profile.name(), PLAYER_COLOR, true);
    // A player without a group shows no group, rather than the last sector's.
    if (auto group = profile.group())
        group->Accept(*this);
    else
        GroupParts::SetActive(groupContainer.Get(), false);
}

// An NPC owner has neither rank nor group here, so both containers are hidden in case the previous
// owner was a player. Its sentence leaves out the points.
void GroupWarSectorDetailsPage::Visit(const models::profiles::INpcProfile& profile)
{
    GroupParts::SetText(owner.Get(), StringExtensions::Literal(profile.name()));
    if (scene::ui::Logo* logo = ownerImage.Get())
        logo->SetData(_sector->owner, true);
    ShowHeld("groupWar.sectorDetails.npc", profile.name(), NPC_COLOR, false);
    GroupParts::SetActive(rankContainer.Get(), false);
    GroupParts::SetActive(groupContainer.Get(), false);
}

void GroupWarSectorDetailsPage::Visit(const models::profiles::IGroupProfile& profile)
{
    GroupParts::SetActive(groupContainer.Get(), true);
    if (scene::ui::Logo* logo = groupImage.Get()) {
        // The logo is given a shared pointer while the visit brings only a reference, so the group
        // is fetched again through the sector's owner.
        if (auto user = std::dynamic_pointer_cast<const models::profiles::IUserProfile>(_sector->owner))
            if (auto shown = user->group())
                logo->SetData(shown, true);
    }
    GroupParts::SetText(groupName.Get(), StringExtensions::Literal(models::profiles::GroupHelpers::GroupText(profile)));
    // The own group's sector cannot be attacked from here: the button goes and the page shrinks.
    // Rebuild undoes both before the next visit.
    if (models::profiles::GroupHelpers::IsMyGroup(profile)) {
        GroupParts::SetActive(startBattle.Get(), false);
        SetHeight(HEIGHT_OWN_SECTOR);
    }
}

void GroupWarSectorDetailsPage::Visit(const models::profiles::IAdminProfile& profile)
{
    // Not expected in a war: the name only.
    GroupParts::SetText(owner.Get(), StringExtensions::Literal(profile.name()));
    // ShowHeld does not run for this owner, so the sentence about an earlier one is cleared. Its
    // timer is already stopped by Rebuild and cannot write it back.
    GroupParts::SetText(detailsText.Get(), std::string());
    GroupParts::SetActive(rankContainer.Get(), false);
    GroupParts::SetActive(groupContainer.Get(), false);
}

// Stages the attack only if the group-war location exists, is of the expected type and has a
// battle; otherwise a warning is logged and the page stays as it is. Before the first group change
// there is no sector and the click does nothing but sound.
void GroupWarSectorDetailsPage::OnStartBattleClick()
{
    scene::sound::Sound::BUTTON.Play();
    if (!_sector)
        return;
    town::GroupWarTownController* location = nullptr;
    try {
        location = dynamic_cast<town::GroupWarTownController*>(&scene::Controllers::groupWar());
    } catch (const std::exception& e) {
        core::Debug::LogException(e, "group: the group-war location");
    }
    if (!location || !location->GetBattle()) {
        engine::Log::Warning("group: no battle can be staged in the group-war location; the attack on sector " +
                             std::to_string(_sector->sectorID) + " waits for it");
        return;
    }
    town::BattleTargetModel target(_sector->sectorID, _sector->owner, _sector->units, _sector->positions, _sector->skin);
    // The callback gets a copy of the index instead of the page, which may be gone by the time it
    // opens the sector again.
    const int index = _sectorIndex;
    engine::Log::Info("group: the attack on sector " + std::to_string(_sector->sectorID) + " is staged");
    scene::transitions::Transitions::FadeTo(std::make_shared<town::ABattleLocationTown::BattleStartState>(*location, std::move(target)),
        [index] { Open(index); });
}

} // namespace vorlApp::social
