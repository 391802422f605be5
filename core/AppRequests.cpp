#include "core/App.h"

#include <fmt/format.h>

#include "base/Debug.h"
#include "core/Redaction.h"
#include "core/RequestAnswerHandler.h"
#include "core/SocketConnection.h"
#include "core/actions/ReportClientError.h"
#include "engine/platform/DeviceServices.h"

// The request road's hooks in the application: sending or parking a request, the wait for the
// network and the link, the end-of-request event and the client-error reports.

namespace vorlApp {
namespace {

bool Reachable()
{
    return engine::DeviceServices::Instance().InternetReachability() != engine::NetworkReachability::NotReachable;
}

// The request's fields as the report's "parameter" shows them: name=value and a blank for each.
std::string Parameter(const core::actions::RequestAction& action)
{
    std::string text;
    for (const auto& [name, value] : action.GetFields())
        text += fmt::format("{}={} ", name, core::Redaction::FieldValue(name, value));
    return text;
}

// C++ exceptions carry no stack; the trace names the exception's type and its nested causes.
std::string Trace(const std::exception& exception)
{
    std::string trace = core::Debug::TypeName(exception);
    const std::exception* at = &exception;
    for (int depth = 0; depth < 8 && at; ++depth) {
        const auto* nested = dynamic_cast<const std::nested_exception*>(at);
        if (!nested || !nested->nested_ptr())
            break;
        try {
            std::rethrow_exception(nested->nested_ptr());
        } catch (const std::exception& inner) {
            trace += fmt::format(" ---> {}: {}", core::Debug::TypeName(inner), inner.what());
            at = nullptr;
        } catch (...) {
            at = nullptr;
        }
    }
    return trace;
}

} // namespace

void App::EndRequestEvent()
{
    OnEndRequest.Emit();
}

void App::SendSocketRequest(std::shared_ptr<core::actions::RequestAction> action)
{
    Send(std::move(action), Announced::No);
}

void App::Send(std::shared_ptr<core::actions::RequestAction> action, Announced announced)
{
    if (!action)
        return;
    bool waits = action->GetDeparture() == core::actions::RequestAction::Departure::WhenLinkReady;
    if (waits && !(Reachable() && core::SocketConnection::IsConnected())) {
        core::SocketConnection::Reconnect();
        // A request that waits for the link runs for the player as one that waits for its
        // answer (the loading indicator counts it): it starts now, once.
        if (announced == Announced::No)
            OnStartRequest.Emit();
        AddActionToWaitForNetworkAndSocketQueue([action] { Send(action, Announced::Yes); });
        return;
    }
    std::shared_ptr<core::RequestAnswerHandler> handler;
    try {
        if (announced == Announced::No)
            OnStartRequest.Emit();
        handler = std::make_shared<core::RequestAnswerHandler>(action, DeviceClock().UtcNow());
        core::SocketConnection::SendHttpRequest(action, handler);
    } catch (const std::exception& e) {
        if (handler && handler->Ended())
            return;
        EndRequestEvent();
        action->ReleaseButtons();
        ReportClientError("SendRequest", e, *action, {});
    }
}

void App::AddActionToWaitForNetworkAndSocketQueue(WaitForNetworkDelegate callback)
{
    App* app = instance();
    if (!app) {
        core::Debug::LogError("a request waits for the network, but there is no application object to wait on");
        return;
    }
    app->_networkActionQueue.push_back(std::move(callback));
    if (!app->_waitRoutineRunning)
        app->StartRoutine(app->WaitForNetworkAndSocket());
}

engine::Routine App::WaitForNetworkAndSocket()
{
    // Cleared however the routine ends, so that the next parked send starts a new one.
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(_waitRoutineRunning);

    while (!_networkActionQueue.empty()) {
        if (!Reachable())
            ShowNetworkNotReachable();
        while (!(Reachable() && core::SocketConnection::IsConnected()))
            co_await engine::NextFrame{};
        HideNetworkNotReachable();
        // A send that parks again during the flush goes into the fresh queue and waits for the next
        // round of this routine.
        std::vector<WaitForNetworkDelegate> batch = std::exchange(_networkActionQueue, {});
        for (auto& send : batch) {
            try {
                send();
            } catch (const std::exception& e) {
                core::Debug::LogException("a waiting request", e);
            }
        }
    }
}

void App::ReportClientError(std::string_view error, const std::exception& exception,
    const core::actions::RequestAction& action, std::string_view rawJson)
{
    try {
        std::string parameter = Parameter(action);
        core::Debug::LogException(fmt::format("{} failed", error), exception);
        if (action.GetFields().Find("action") == std::string_view("reportClientError"))
            return;
        std::vector<std::pair<std::string, std::string>> log{
            {"error", std::string(error)},
            {"message", core::Redaction::RedactText(exception.what())},
            {"trace", core::Redaction::RedactText(Trace(exception))},
            {"parameter", std::move(parameter)},
        };
        if (!rawJson.empty())
            log.emplace_back("raw data", core::Redaction::RedactText(rawJson));
        std::make_shared<core::actions::ReportClientError>(log)->Run();
    } catch (const std::exception& e) {
        core::Debug::LogException("the client error cannot be reported", e);
    }
}

} // namespace vorlApp
