/*
 * Runs the challenge window: the player picks a level, sees its enemy units and awards, and starts
 * the battle. Enabling it subscribes to user changes and requests the ranking, which arrives later
 * through RefreshRanking. Refresh settles the selected level and passes it on, by way of the
 * slider if there is one, to SetLevel, which draws it. OnStartButtonClick turns that level's
 * counts into an enemy with Enemy and fades to the battle. The shared state is _level, counted
 * from 1, with 0 meaning none selected.
 */
#include "social/challenge/Challenge.h"

#include <algorithm>
#include <numeric>

#include "base/Debug.h"
#include "core/Utilities.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "models/User.h"
#include "models/profiles/NpcProfile.h"
#include "social/challenge/ChallengeAwardEntry.h"
#include "social/challenge/ChallengeUnit.h"
#include "social/ranking/RankingChallengeEntry.h"
#include "town/BattleLocationTowns.h"
#include "town/battle/BattleTargetModel.h"
#include "ui/Controllers.h"
#include "ui/OverlayController.h"
#include "ui/ResourceHolder.h"
#include "ui/sound/Sound.h"
#include "ui/transitions/Transitions.h"

namespace vorlApp::social {

using models::Localization;
using models::Models;

// Until this has run there is no pool, and SetLevel draws a level without its awards.
void Challenge::SetAwardTemplate(engine::Prefab awardTemplate)
{
    _awardPool.emplace(core::GOPool<ChallengeAwardEntry>::Create(std::move(awardTemplate)));
}

// The highest level on offer is one past the player's challengeLevel, capped by the rules. With 10
// levels, challengeLevel 4 gives 5 and challengeLevel 10 gives 10. Without rules it is 0, which
// callers take as nothing to show.
int Challenge::GetMaxLevel() const
{
    auto con = Models::con();
    auto user = Models::user();
    const int levels = con ? static_cast<int>(con->challengeUnits.size()) : 0;
    return std::min((user ? user->challengeLevel : 0) + 1, levels);
}

void Challenge::OnEnable()
{
    _userChanged = Models::AddListener(Models::Types::user, [this] { Refresh(); });
    if (rankingContainer)
        rankingContainer->SetActive(false);
    if (rankingLoadingContainer)
        rankingLoadingContainer->SetActive(true);
    // The reply may come after the window is destroyed, so the callback holds a weak reference and
    // checks it.
    engine::WeakRef<Challenge> self = this;
    std::make_shared<core::actions::GetChallengeOverview>()->Run([self](const core::actions::GetChallengeOverviewResult& result) {
        if (self)
            self->RefreshRanking(result);
    });
}

void Challenge::OnDisable()
{
    // Assigning an empty value drops the subscription, so a disabled window is not refreshed by
    // user changes.
    _userChanged = {};
}

void Challenge::Refresh()
{
    const int max = GetMaxLevel();
    // Picks the top level at first, and follows it when a win opens the next one: with _level 5,
    // max going from 5 to 6 moves the selection to 6. A selection further down stays where it is.
    if (_level == 0 || _level == max - 1)
        _level = max;
    if (max <= 0) {
        // No levels in the rules: nothing to show or start.
        engine::Log::Warning("challenge: the rules hold no levels");
        _level = 0;
        if (startButton)
            startButton->SetInteractable(false);
        RefreshRank();
        return;
    }
    if (startButton)
        startButton->SetInteractable(true);
    if (engine::Slider* slider = levelSlider.Get()) {
        slider->SetMaxValue(static_cast<float>(max));
        // A slider already at _level has no change to report, so the level is drawn directly.
        // Otherwise setting the value leaves the drawing to OnSliderChanged.
        if (static_cast<int>(slider->Value()) == _level)
            SetLevel(_level);
        else
            slider->SetValue(static_cast<float>(_level));
    } else {
        SetLevel(_level);
    }
    RefreshRank();
}

void Challenge::OnSliderChanged(float value)
{
    SetLevel(static_cast<int>(value));
}

void Challenge::SetLevel(int level)
{
    auto con = Models::con();
    const int max = GetMaxLevel();
    if (!con || max <= 0)
        return;
    // The level is clamped to 1..max, and max never exceeds the size of challengeUnits, so the
    // index _level - 1 below stays in range.
    _level = std::max(1, std::min(level, max));
    if (levelText)
        levelText->SetText(Localization::Get("challenge.level", {"level", _level}));
    const auto& counts = con->challengeUnits[static_cast<std::size_t>(_level - 1)];
    // An empty level has no average and no cells to draw.
    const int avg = counts.empty() ? 0 : std::accumulate(counts.begin(), counts.end(), 0) / static_cast<int>(counts.size());
    // Cells, counts and unit types are matched by index. The lists may differ in length: a cell
    // without a count shows 0, and one without a type keeps its icon. The average is a whole
    // number that includes types with no units, so counts 10, 4 and 0 give 14 / 3 = 4.
    const auto& types = con->defenseUnits();
    for (std::size_t i = 0; i < units.size(); ++i) {
        ChallengeUnit* cell = units[i].Get();
        if (!cell)
            continue;
        if (cell->unitIconImage && i < types.size())
            cell->unitIconImage->SetSprite(types[i].typeIcon);
        cell->SetData(i < counts.size() ? counts[i] : 0, static_cast<float>(avg));
    }

    engine::GameObject* container = awardContainer.Get();
    if (!_awardPool || !container)
        return;
    const auto index = static_cast<std::size_t>(_level - 1);
    // Entries are added between Mark and Trim. The early return stands above Mark, so a started
    // round always reaches its Trim.
    _awardPool->Mark();
    const int points = index < con->challengeRankPoints.size() ? con->challengeRankPoints[index] : 0;
    _awardPool->AddTo(*container).SetData("exp", points);
    if (index < con->challengeAwards.size()) {
        // Only the top level lists its awards with amounts. A lower level keeps just the money
        // entry, with its amount shown as unknown.
        const bool notBeaten = _level == max;
        for (const auto& [type, amount] : con->challengeAwards[index]) {
            if (notBeaten)
                _awardPool->AddTo(*container).SetData(type, amount);
            else if (type == "money")
                _awardPool->AddTo(*container).SetData(type, ChallengeAwardEntry::UNKNOWN);
        }
    }
    _awardPool->Trim();
}

// Gives the slider fill in percent and the text beside it. With thresholds 100, 250 and 600, rank
// 1 and 190 points, the span is 250 - 100 = 150 and 90 of it is done, so the fill is 60. At rank
// 3, past the last threshold, 700 points give a full slider and the 100 points above 600.
std::pair<float, std::string> Challenge::RankProgress(int rank, int points, const std::vector<int>& thresholds)
{
    using core::Utilities;
    if (rank >= 0 && rank < static_cast<int>(thresholds.size())) {
        const int lower = rank == 0 ? 0 : thresholds[static_cast<std::size_t>(rank - 1)];
        const int span = thresholds[static_cast<std::size_t>(rank)] - lower;
        // Capped at the span, so points beyond the rank's threshold cannot push the fill over 100.
        const int done = std::min(points - lower, span);
        // A rank of no span is as full as it gets.
        const float fill = span <= 0 ? 100.0f : static_cast<float>(done) / static_cast<float>(span) * 100.0f;
        return {fill, Utilities::ShortNum(done) + " / " + Utilities::ShortNum(span)};
    }
    // The highest rank, or no thresholds at all: all points count.
    const int last = thresholds.empty() ? 0 : thresholds.back();
    return {100.0f, Utilities::ShortNum(points - last)};
}

void Challenge::RefreshRank()
{
    auto user = Models::user();
    auto con = Models::con();
    if (!user || !con)
        return;
    const int rank = user->challengeRank;
    if (rankText)
        rankText->SetText(std::to_string(rank));
    engine::WeakRef<engine::Image> image = rankImage;
    // The callback may run after this method has returned, so it holds the image weakly and the
    // rank by value. Pictures go by tens: rank 37 uses the one for 30.
    _rankPicture = scene::ui::ResourceHolder::LoadResourceEvent.Add([image, rank](scene::ui::ResourceHolder& holder) {
        if (image)
            image->SetSprite(holder.challengeRanksNamed[rank / 10 * 10]);
    });
    if (rankBonusText)
        rankBonusText->SetText(Localization::Get("challenge.rankBonus", {"bonus", rank}));
    const auto [fill, text] = RankProgress(rank, user->challengeRankPoints, con->challengeRanks);
    if (rankSlider)
        rankSlider->SetValue(fill);
    if (rankProgressText)
        rankProgressText->SetText(text);
}

void Challenge::RefreshRanking(const core::actions::GetChallengeOverviewResult& result)
{
    const auto fill = [](const std::vector<engine::WeakRef<RankingChallengeEntry>>& rows,
                         const std::vector<std::shared_ptr<const models::profiles::IProfile>>& list) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            RankingChallengeEntry* row = rows[i].Get();
            if (!row)
                continue;
            // Rows beyond the end of the list are hidden, and profiles beyond the last row are not
            // shown.
            row->GetGameObject().SetActive(i < list.size());
            if (i < list.size())
                row->Show(list[i]);
        }
    };
    fill(rankingTopThree, result.topPlayersRanking);
    fill(rankingMyRange, result.myRangeRanking);
    if (rankingLoadingContainer)
        rankingLoadingContainer->SetActive(false);
    if (rankingContainer)
        rankingContainer->SetActive(true);
}

// Gives the most numerous unit types the defense slots of highest effect value. With counts 5, 0
// and 9 for types a, b and c, and slots at position 1 (value 10) and position 3 (value 20), c gets
// position 3 and a gets position 1. The first result maps type to count, the second type to
// position.
std::pair<Challenge::Counts, Challenge::Counts> Challenge::Enemy(const std::vector<int>& counts, const std::vector<std::string>& types,
                                                                 std::vector<models::constants::UnitPosition> slots)
{
    // (type index, count) of the types the level fields.
    std::vector<std::pair<std::size_t, int>> order;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (counts[i] <= 0)
            continue;
        if (i >= types.size()) {
            engine::Log::Warning("challenge: enemy units of type " + std::to_string(i) + " have no defense type; left out");
            continue;
        }
        order.emplace_back(i, counts[i]);
    }
    // Equal counts are ordered by type name, so the same level always yields the same line-up.
    std::stable_sort(order.begin(), order.end(), [&types](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : types[a.first] < types[b.first];
    });
    // The slots came in by value, so sorting them leaves the caller's list as it was. At equal
    // effect value the higher position goes first.
    std::stable_sort(slots.begin(), slots.end(), [](const models::constants::UnitPosition& a, const models::constants::UnitPosition& b) {
        return a.effectValue != b.effectValue ? a.effectValue > b.effectValue : a.position > b.position;
    });
    // Here -1 marks a type without a slot. Such a type is left out of both results, so they always
    // hold the same types.
    std::vector<int> slotOf(types.size(), -1);
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (k < slots.size())
            slotOf[order[k].first] = slots[k].position;
        else
            engine::Log::Warning("challenge: no defense slot is left for the enemy's " + types[order[k].first] + "; left out");
    }
    Counts enemy;
    Counts positions;
    for (std::size_t i = 0; i < counts.size() && i < types.size(); ++i) {
        if (counts[i] <= 0 || slotOf[i] < 0)
            continue;
        enemy.InsertOrAssign(types[i], counts[i]);
    }
    for (const auto& [index, count] : order)
        if (slotOf[index] >= 0)
            positions.InsertOrAssign(types[index], slotOf[index]);
    return {std::move(enemy), std::move(positions)};
}

void Challenge::OnStartButtonClick()
{
    scene::sound::Sound::BUTTON.Play();
    auto con = Models::con();
    // Refresh sets _level to 0 when the rules hold no levels, and a positive level is checked
    // against the current rules before it is used as an index.
    if (!con || _level <= 0 || _level > static_cast<int>(con->challengeUnits.size()))
        return;
    std::vector<std::string> types;
    for (const auto& unit : con->defenseUnits())
        types.push_back(unit.type);
    auto [enemy, positions] = Enemy(con->challengeUnits[static_cast<std::size_t>(_level - 1)], types, con->defensePositions);
    town::ABattleLocationTown* location = nullptr;
    // The lookup may throw, or return a controller that is not a battle location. Both leave
    // location null, and the window then stays open with only a warning logged.
    try {
        location = dynamic_cast<town::ABattleLocationTown*>(&scene::Controllers::challenge());
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("challenge: ") + e.what());
    }
    if (!location) {
        engine::Log::Warning("challenge: the scene has no challenge location; level " + std::to_string(_level) + " waits for it");
        return;
    }
    engine::Log::Info("challenge: starts level " + std::to_string(_level));
    // The maps are moved into the target, so enemy and positions must not be read after this.
    town::BattleTargetModel target{_level + SECTOR_OFFSET, std::make_shared<const models::profiles::NpcProfile>("mafia"), std::move(enemy),
                                   std::move(positions), "default"};
    // The callback captures nothing and finds the overlay and the window by TAG when it runs, so
    // it does not depend on this object still existing.
    scene::transitions::Transitions::FadeTo(std::make_shared<town::ABattleLocationTown::BattleStartState>(*location, std::move(target)), [] {
        if (auto* overlay = scene::ui::OverlayController::Current())
            overlay->ShowFullscreen(TAG);
    });
    Hide();
}

void Challenge::OnCloseClick()
{
    scene::sound::Sound::BUTTON.Play();
    Hide();
}

} // namespace vorlApp::social
