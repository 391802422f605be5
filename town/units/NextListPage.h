#pragma once

#include <optional>
#include <string>

#include "core/GOPool.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "town/units/NextListItem.h"
#include "ui/windows/Page.h"

namespace vorlApp::town {

// The window page "nextList": every running job of the town, unit recruitments of the barracks
// first, each with its countdown and a button that finishes it for coins. It follows the town and
// closes itself when the last job has ended.
class NextListPage final : public scene::ui::Page {
public:
    static constexpr const char* TAG = "nextList";

    // Set in the layout (the builder wires them).
    engine::Prefab itemTemplate;
    engine::WeakRef<engine::GameObject> itemContainer;

    std::string GetTitle() const override;
    void Refresh();

    // The rows that show now, in their order.
    std::vector<NextListItem*> Rows() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<core::GOPool<NextListItem>> _nextListItemPool;
    models::ChangeSubscription _townChanged;
};

} // namespace vorlApp::town
