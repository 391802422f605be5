#pragma once

#include "models/NextModelManager.h"

namespace vorlApp::core {

// The job-progress manager's count-ups on the client's second-aligned timers (TimerController),
// which the application hands it at start.
class ControllerUpTimers final : public models::NextModelManager::IUpTimers {
public:
    std::unique_ptr<IRegistration> RegisterUpTimer(engine::DateTime start,
        models::NextModelManager::TickDelegate tick) override;
};

} // namespace vorlApp::core
