#pragma once

#include <vector>

#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "models/Map.h"
#include "ui/windows/Page.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace scene {
class AView;
}

namespace scene::ui {
class ResourceEntity;
class UnitImage;
} // namespace scene::ui

namespace vorlApp::map {

// Base of the pages of a computer opponent that stands in the way of a transport or robs an
// outpost: its units, its loot and the attack. While shown it follows the map: an opponent that is
// gone closes the page with a message, and a battle running against it is watched instead.
class ANpcSectorPage : public scene::ui::Page {
public:
    // Set up by the builder.
    engine::WeakRef<scene::ui::ResourceEntity> money;
    engine::WeakRef<engine::Text> txtUnitNum;
    engine::WeakRef<engine::GameObject> unitContainer;
    engine::Prefab unitTemplate;

    void OnStartBattleClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The remembered sector as the current map holds it, or null.
    virtual const models::Map::ASector* Find(const models::Map& map) = 0;
    // The sector shown.
    virtual const models::Map::ASector& Remembered() const = 0;
    // The text shown when the opponent is gone.
    virtual const char* GoneKey() const = 0;
    // The battle location of the attack.
    virtual scene::AView& Location() const = 0;
    // After the units and the loot were drawn.
    virtual void OnShown() {}

    void Refresh();

private:
    std::vector<engine::WeakRef<scene::ui::UnitImage>> _unitImages;
    int _replayed = 0;
    models::ChangeSubscription _map;
};

} // namespace vorlApp::map
