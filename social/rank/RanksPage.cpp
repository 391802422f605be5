/*
 * Turns the user's rank points into the ladder page. While the page is enabled, a user change
 * first builds the rows if there are none, then updates the progress strip and last the
 * highlighted row. The catalogue's list holds the points at which each rank starts, with rank 1 at
 * index 0; the number of rows and the progress text both come from it.
 */
#include "social/rank/RanksPage.h"

#include "base/Debug.h"
#include "core/Extensions.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "models/Constants.h"
#include "models/Localization.h"
#include "models/User.h"
#include "social/group/GroupParts.h"
#include "social/group/GroupTexts.h"
#include "social/rank/RankItem.h"
#include "ui/ResourceHolder.h"

namespace vorlApp::social {

std::string RanksPage::GetTitle() const
{
    return models::Localization::Get("ranksOverview");
}

void RanksPage::OnEnable()
{
    _userChanged = models::User::Changed.Add([this] {
        auto user = models::User::instance();
        if (!user)
            return;
        // Init leaves the list empty when the catalogue or a layout reference is missing, so the
        // next change tries again.
        if (_ranks.empty())
            Init();
        UpdateCurrentRank(*user);
    });
}

void RanksPage::OnDisable()
{
    _userChanged.Reset();
    _loaded.Reset();
}

void RanksPage::Init()
{
    auto catalogue = models::Constants::instance();
    if (!catalogue || !rowTemplate || !leftCol || !rightCol)
        return;
    const std::size_t count = catalogue->ranks.size();
    for (std::size_t i = 0; i < count; ++i) {
        // With 15 ranks, 15 / 2 = 7: ranks 1 to 7 go left and 8 to 15 right.
        engine::GameObject& column = i < count / 2 ? *leftCol.Get() : *rightCol.Get();
        RankItem& item = core::Extensions::AddInstance<RankItem>(column, rowTemplate);
        item.Init(static_cast<int>(i) + 1);
        _ranks.emplace_back(&item);
    }
}

void RanksPage::ShowRankIcon(engine::Image* image, int rank)
{
    auto catalogue = models::Constants::instance();
    if (!image || !catalogue)
        return;
    try {
        image->SetSprite(catalogue->GetRankSprite(rank));
    } catch (const std::exception& e) {
        core::Debug::LogException(e, "rank overview's picture");
    }
}

void RanksPage::UpdateCurrentRank(const models::User& user)
{
    auto catalogue = models::Constants::instance();
    if (!catalogue || catalogue->ranks.empty())
        return;
    const std::vector<int>& ranks = catalogue->ranks;
    const int count = static_cast<int>(ranks.size());
    const int rank = user.rank();
    // Drops the subscription a top rank left behind, whose callback would put the empty sprite
    // over the next rank's icon.
    _loaded.Reset();
    if (rank < count) {
        // Below the first threshold the ladder starts at 0 points.
        const int low = rank >= 1 ? ranks[std::size_t(rank - 1)] : 0;
        // With thresholds 10, 50 and 120 and 70 points at rank 2, low is ranks[1] = 50 and high is
        // ranks[2] = 120, so the text reads 20 / 70. The max keeps a negative rank from becoming a
        // huge index.
        const int high = ranks[std::size_t(std::max(rank, 0))];
        if (engine::Slider* bar = progress.Get())
            bar->SetValue(static_cast<float>(user.rankProgress()));
        GroupParts::SetText(rankPoints.Get(), GroupTexts::Number(user.rankPoints - low) + " / " + GroupTexts::Number(high - low));
        ShowRankIcon(currentRankIcon.Get(), rank);
        ShowRankIcon(nextRankIcon.Get(), rank + 1);
    } else {
        // The top rank has no next threshold: the bar is full and the text sets all the points
        // against the last threshold, such as 200 / 120.
        if (engine::Slider* bar = progress.Get())
            bar->SetValue(100);
        GroupParts::SetText(rankPoints.Get(), GroupTexts::Number(user.rankPoints) + " / " + GroupTexts::Number(ranks.back()));
        ShowRankIcon(currentRankIcon.Get(), count);
        _loaded = scene::ui::ResourceHolder::LoadResourceEvent.Add([this](scene::ui::ResourceHolder& resources) {
            if (engine::Image* image = nextRankIcon.Get())
                image->SetSprite(resources.emptySprite);
        });
    }
    UpdateRankItems(user);
}

void RanksPage::UpdateRankItems(const models::User& user)
{
    const int rank = user.rank();
    if (rank == _currentRank)
        return;
    // Ranks count from 1 and items from 0. Rank 0, the value before the first update, has no item.
    auto itemOf = [this](int r) -> RankItem* {
        if (r < 1 || static_cast<std::size_t>(r) > _ranks.size())
            return nullptr;
        return _ranks[std::size_t(r - 1)].Get();
    };
    if (RankItem* previous = itemOf(_currentRank))
        previous->SetNormal();
    if (RankItem* current = itemOf(rank))
        current->SetCurrent();
    _currentRank = rank;
}

} // namespace vorlApp::social
