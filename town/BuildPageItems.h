#pragma once

#include <vector>

#include "engine/event/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace vorlApp::town {

class BuildItem;

// One page of building rows of the construction overlay: binds its rows once the UI is ready
// while it is enabled, and lets them go when it is disabled.
class BuildPageItems final : public engine::Component {
public:
    std::vector<engine::WeakRef<BuildItem>> buildItems;

    bool Initialized() const { return _initialized; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _initialized = false;
    engine::Subscription _uiReady;
};

} // namespace vorlApp::town
