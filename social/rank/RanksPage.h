#pragma once

#include <string>
#include <vector>

#include "engine/event/Subscription.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "ui/windows/Page.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
} // namespace engine

namespace vorlApp::models {
class User;
}

namespace vorlApp::social {

class RankItem;

// The window page "ranks": every rank of the catalogue's ladder in two columns, the player's own
// highlighted, and the progress from it to the next.
class RanksPage final : public scene::ui::Page {
public:
    static constexpr const char* TAG = "ranks";

    // Set in the layout (the builder wires them).
    engine::Prefab rowTemplate;
    engine::WeakRef<engine::Text> rankPoints;
    engine::WeakRef<engine::Slider> progress;
    engine::WeakRef<engine::Image> currentRankIcon;
    engine::WeakRef<engine::Image> nextRankIcon;
    engine::WeakRef<engine::GameObject> leftCol;
    engine::WeakRef<engine::GameObject> rightCol;

    std::string GetTitle() const override;
    // One item per rank: the first half of them (rounded down) in the left column.
    void Init();
    void UpdateCurrentRank(const models::User& user);
    void UpdateRankItems(const models::User& user);

    const std::vector<engine::WeakRef<RankItem>>& items() const { return _ranks; }
    int currentRank() const { return _currentRank; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowRankIcon(engine::Image* image, int rank);

    int _currentRank = 0;
    std::vector<engine::WeakRef<RankItem>> _ranks;
    models::ChangeSubscription _userChanged;
    engine::Subscription _loaded;
};

} // namespace vorlApp::social
