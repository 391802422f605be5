#pragma once

#include <memory>
#include <string>

#include "engine/scene/WeakRef.h"
#include "map/AOutpostSection.h"
#include "models/ChangeSubscription.h"

namespace engine {
class GameObject;
}

namespace vorlApp::map {

class TransportScroller;

// The history of the ware's transports, loaded each time the section shows and on every map
// change while it shows; entries the player had not seen are marked read.
class OutpostSectionList final : public AOutpostSection {
public:
    // Set up by the builder.
    engine::WeakRef<TransportScroller> transportScroller;
    engine::WeakRef<engine::GameObject> loadingHint;
    engine::WeakRef<engine::GameObject> noDataHint;

    std::string GetName() const override { return "list"; }

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Tells the answers of an earlier showing apart: only the last request's answer is shown.
    int _generation = 0;
    models::ChangeSubscription _map;
};

} // namespace vorlApp::map
