/*
 * Wraps the handle of a TimerController count-up in a registration object, so that whoever holds
 * the returned pointer owns the handle, and destroying the registration destroys the handle with
 * it.
 */
#include "core/ControllerUpTimers.h"

#include <utility>

#include "core/TimerController.h"

namespace vorlApp::core {
namespace {

class Registration final : public models::NextModelManager::IUpTimers::IRegistration {
public:
    explicit Registration(TimerHandle handle) : _handle(std::move(handle)) {}

private:
    TimerHandle _handle;
};

} // namespace

std::unique_ptr<models::NextModelManager::IUpTimers::IRegistration> ControllerUpTimers::RegisterUpTimer(
    engine::DateTime start, models::NextModelManager::TickDelegate tick)
{
    return std::make_unique<Registration>(TimerController::RegisterUpTimer(start, std::move(tick)));
}

} // namespace vorlApp::core
