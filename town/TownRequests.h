#pragma once

#include <memory>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "engine/event/Event.h"

namespace engine {
class Selectable;
}

namespace scene::ui {
class UpgradeButton2;
}

namespace vorlApp::town {

// Sends the town pages' purchases and toggles with the button that was tapped attached, so that it
// stays locked until the answer. Each request is logged and announced before it goes out, so that
// the pages' flows can be followed; its answer's models redraw the pages.
class TownRequests {
public:
    using Request = core::actions::AbstractUpdate<core::actions::DefaultResult>;

    static void Send(std::shared_ptr<Request> request, scene::ui::UpgradeButton2* button);
    static void Send(std::shared_ptr<Request> request, engine::Selectable* button);

    static inline engine::Event<const Request&> Sent{"TownRequests.Sent"};
};

} // namespace vorlApp::town
