#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "models/Revenge.h"
#include "ui/windows/Page.h"

namespace engine {
class Text;
}

namespace scene::ui {
class Logo;
class ResourceEntity;
class UnitImage;
} // namespace scene::ui

namespace battle {



// The window page "revengeDetails": the player who beat the player in a recent battle, with the
// army that defends the revenge and the loot on offer, and the revenge attack, set up in the own
// town.
class RevengeDetailsPage final : public scene::ui::Page {
public:
    static constexpr const char* TAG = "revengeDetails";
    static constexpr const char* TYPE_NAME = "RevengeDetailsPage";

    engine::WeakRef<scene::ui::ResourceEntity> money;
    engine::WeakRef<scene::ui::ResourceEntity> whisky;
    engine::WeakRef<scene::ui::ResourceEntity> bubbly;
    engine::WeakRef<scene::ui::ResourceEntity> schnaps;
    engine::WeakRef<scene::ui::ResourceEntity> beer;
    engine::WeakRef<scene::ui::Logo> opponentLogo;
    engine::WeakRef<engine::Text> txtOpponentName;
    engine::WeakRef<engine::Text> txtOpponentGroupName;
    engine::WeakRef<engine::Text> txtUnitNum;
    engine::WeakRef<engine::GameObject> unitContainer;
    engine::Prefab unitImageTemplate;

    // Opens the page on that revenge.
    static void Open(const Assets::scripts::models::Revenge& revenge);

    void UpdateData(const Assets::scripts::models::Revenge& data);
    std::string GetTitle() const override;
    void OnStartBattleClick();
    void OnBackButtonClick();

    const std::optional<Assets::scripts::models::Revenge>& revenge() const { return _revenge; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateView();

    std::optional<Assets::scripts::models::Revenge> _revenge;
    std::vector<engine::WeakRef<scene::ui::UnitImage>> _unitImages;
    vorlApp::models::ChangeSubscription _userChanged;
};

} // namespace battle
