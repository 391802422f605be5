#pragma once

#include <string>

#include "engine/scene/WeakRef.h"
#include "map/AOutpostSection.h"
#include "models/ChangeSubscription.h"

namespace engine {
class GameObject;
}

namespace vorlApp::map {

class OutpostBuilding;

// The four town buildings of the ware (production, depot, transport, shop), each a row with its
// upgrade; the robbery overlay while an opponent robs the ware's outpost.
class OutpostSectionBuildings final : public AOutpostSection {
public:
    // Set up by the builder.
    engine::WeakRef<OutpostBuilding> production;
    engine::WeakRef<OutpostBuilding> storage;
    engine::WeakRef<OutpostBuilding> transport;
    engine::WeakRef<OutpostBuilding> shop;
    engine::WeakRef<engine::GameObject> robberyOverlay;

    std::string GetName() const override { return "buildings"; }

    void Refresh();
    void OnRobberyClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _production;
    std::string _depot;
    std::string _transport;
    std::string _shop;
    models::ChangeSubscription _town;
};

} // namespace vorlApp::map
