#pragma once

#include <string>

#include "core/actions/GetRanking.h"
#include "engine/scene/WeakRef.h"
#include "ui/windows/TabPage.h"

namespace vorlApp::social {

class ARankingEntry;
class RankingScroller;

// One tab of the rankings window "ranking": a leader board of one kind, from its top or around the
// player's own place, with the player's own row above it.
class RankingsPage final : public scene::ui::TabPage {
public:
    static constexpr const char* COLLECTION_TAG = "ranking";

    engine::WeakRef<engine::GameObject> scrollArea;
    engine::WeakRef<RankingScroller> rankingScroller;
    engine::WeakRef<engine::GameObject> loadingHint;
    engine::WeakRef<engine::GameObject> noDataHint;
    engine::WeakRef<ARankingEntry> _myRank;
    // Shown while the list is around the player's own place.
    engine::WeakRef<engine::GameObject> highlighter;

    // The kind, by its wire name (an unknown one throws), and whether the list starts around the
    // player's place.
    void Init(const std::string& rankingType, bool myRange);
    std::string GetTitle() const override;
    void Refresh();
    void SetData(const core::actions::GetRankingResult& result);
    void OnToggleRangeClick();

    const std::string& rankingType() const { return _rankingType; }
    bool myRange() const { return _myRange; }

protected:
    void OnEnable() override;

private:
    std::string _rankingType = "battle";
    const core::actions::RankingType* _type = &core::actions::RankingType::BATTLE;
    bool _myRange = false;
};

} // namespace vorlApp::social
