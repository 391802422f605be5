#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"

namespace engine {
class GameObject;
}

namespace vorlApp::town {

class DecorationItem;

// The decorations page of the construction overlay: a row for each decoration of the catalogue
// that is for sale or that the player owns, those of position 4 last, then by position and id.
// The list is made once the catalogue and the player are there, and made again when what it
// lists changes (a decoration bought that is no longer for sale, a new catalogue).
class DecorationPage final : public engine::Component {
public:
    using RowBuilder = std::function<DecorationItem&(engine::GameObject& container)>;

    engine::WeakRef<engine::GameObject> container;
    RowBuilder rowTemplate;

    // The ids listed, in order, as the catalogue and the player have them now.
    static std::vector<int> ListedIds();
    const std::vector<int>& Listed() const { return _listed; }

protected:
    void Awake() override;

private:
    void MaybeBuild();

    std::vector<int> _listed;
    std::vector<engine::WeakRef<DecorationItem>> _rows;
    models::ChangeSubscription _models;
};

} // namespace vorlApp::town
