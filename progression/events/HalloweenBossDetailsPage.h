#pragma once

#include <optional>
#include <string>

#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "models/Map.h"
#include "ui/windows/Page.h"

namespace engine {
class Button;
class Slider;
class Text;
} // namespace engine

namespace scene::ui {
class ResourceEntity;
}

namespace vorlApp::town {
class BattleTargetModel;
}

namespace vorlApp::progression {

// The window page "halloweenBoss": the scarecrow's sector with its units, how far it has taken
// the town and its loot, and the attack on it in the Halloween battle location. A running battle
// on it is watched instead; without the sector (beaten already) the page says so and closes.
class HalloweenBossDetailsPage final : public scene::ui::Page {
public:
    static constexpr const char* TAG = "halloweenBoss";
    static constexpr const char* FACTION = "scarecrow";

    // Set in the layout (the builder wires them).
    engine::WeakRef<scene::ui::ResourceEntity> money;
    engine::WeakRef<engine::Button> _btnStartBattle;
    engine::WeakRef<engine::Text> _txtUnitNum;
    engine::WeakRef<engine::Slider> progress;
    engine::WeakRef<engine::Text> progressText;

    std::string GetTitle() const override;
    // The page finds the sector itself; this only keeps one.
    void SetData(const models::Map::BossSector& sector) { _sector = sector; }
    void Refresh();
    void OnStartBattleClick();

    // The attack on the boss sector.
    static town::BattleTargetModel Target(const models::Map::BossSector& sector);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<models::Map::BossSector> _sector;
    models::ChangeSubscription _mapChanged;
};

} // namespace vorlApp::progression
