#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "models/Map.h"
#include "ui/windows/Page.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

namespace scene::ui {
class ResourceEntity;
class UnitImage;
} // namespace scene::ui

namespace vorlApp::map {

// The window page "sectorDetails": one sector of the region being liberated, by its index in the
// map's sectors, with its opponent's units, its loot, the attack and, for opponents of at least
// Map::SWITCH_MIN_UNITS units, a new opponent for coins. While shown it follows the map: a sector
// liberated (or gone from the list) closes the page with a message, a battle running for it is
// watched once.
class SectorDetailsPage final : public scene::ui::Page {
public:
    static constexpr const char* TAG = "sectorDetails";

    // Set up by the builder.
    engine::WeakRef<scene::ui::ResourceEntity> money;
    engine::WeakRef<scene::ui::ResourceEntity> whisky;
    engine::WeakRef<scene::ui::ResourceEntity> bubbly;
    engine::WeakRef<scene::ui::ResourceEntity> schnaps;
    engine::WeakRef<scene::ui::ResourceEntity> beer;
    engine::WeakRef<engine::Button> btnChangeOpponent;
    engine::WeakRef<engine::GameObject> btnChangeOpponentDisabled;
    engine::WeakRef<engine::Text> txtUnitNum;
    engine::WeakRef<engine::GameObject> unitContainer;
    engine::Prefab unitTemplate;

    // Opens the page for the sector of that index.
    static void Open(int index);

    void SetData(int index) { _sectorID = index; }
    int SectorIndex() const { return _sectorID; }
    std::string GetTitle() const override;

    void Refresh();
    void OnStartBattleClick();
    void OnChangeOpponentClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _sectorID = -1;
    std::optional<models::Map::Sector> _sector;
    std::vector<engine::WeakRef<scene::ui::UnitImage>> _unitImages;
    int _replayed = 0;
    models::ChangeSubscription _map;
};

} // namespace vorlApp::map
