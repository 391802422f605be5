#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"
#include "models/ChangeSubscription.h"
#include "social/group/GroupWarRecord.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace vorlApp::social {

class GroupWarListScroller;

// The own group's war history over the own group page: the war record and the list of the
// group's wars, loaded again with every change of the group model while shown.
class GroupWarsPage final : public engine::Component {
public:
    // Set in the layout (the builder wires them).
    engine::WeakRef<GroupWarListScroller> listScroller;
    engine::WeakRef<engine::GameObject> loadingHint;
    engine::WeakRef<engine::GameObject> noDataHint;
    engine::WeakRef<engine::Text> groupName;
    GroupWarRecord warRecord;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    engine::GameObject* ListView() const;

    models::ChangeSubscription _groupChanged;
    // Counts the loads: an answer of an earlier one is late and is dropped.
    int _load = 0;
};

} // namespace vorlApp::social
