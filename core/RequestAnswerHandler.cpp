#include "core/RequestAnswerHandler.h"

#include <fmt/format.h>

#include "base/Debug.h"
#include "core/App.h"
#include "core/HttpSocketResponse.h"
#include "engine/codec/CodecError.h"

namespace vorlApp::core {
namespace {

constexpr int SUCCESS_MIN = 200;
constexpr int SUCCESS_MAX = 399;

// An outcome handler that throws must not take the ending with it.
template<class F>
void Guarded(const char* where, F&& step)
{
    try {
        step();
    } catch (const std::exception& e) {
        Debug::LogException(where, e);
    }
}

} // namespace

RequestAnswerHandler::RequestAnswerHandler(std::shared_ptr<actions::RequestAction> action, engine::DateTime clientOut)
    : _action(std::move(action)), _clientOut(clientOut)
{
}

engine::TimeSpan RequestAnswerHandler::ServerTimeDelta(engine::DateTime clientOut, engine::DateTime now,
                                                      engine::DateTime serverIn, engine::DateTime serverOut)
{
    engine::TimeSpan networkTime = (now - clientOut) - (serverOut - serverIn);
    return (serverOut + networkTime / 2) - now;
}

void RequestAnswerHandler::OnResponse(const HttpSocketResponse& response)
{
    if (_ended)
        return;
    Guarded("answer handling", [&] { Handle(response); });
    End();
}

void RequestAnswerHandler::OnTimeout()
{
    if (_ended)
        return;
    End();
    Guarded("time-out handling", [&] { _action->OnHttpError(nullptr); });
}

void RequestAnswerHandler::OnUnusableResponse(const std::exception& error)
{
    if (_ended)
        return;
    Guarded("answer handling", [&] { ReportUnreadable(error, {}); });
    End();
}

void RequestAnswerHandler::Handle(const HttpSocketResponse& response)
{
    if (response.statusCode < SUCCESS_MIN || response.statusCode > SUCCESS_MAX) {
        _action->OnHttpError(&response);
        return;
    }

    engine::DateTime now = App::DeviceClock().UtcNow();
    auto serverIn = response.GetServerIn();
    auto serverOut = response.GetServerOut();
    if (serverIn && serverOut)
        App::SetServerTimeDelta(ServerTimeDelta(_clientOut, now, *serverIn, *serverOut));

    auto raw = response.GetDecompressedResponse();
    if (!raw) {
        ReportUnreadable(engine::CodecError("the answer body is not readable gzip: " + raw.Error()), {});
        return;
    }

    _raw = *raw;
    _action->OnAnswer(*raw, *this);
    _raw = {};
}

void RequestAnswerHandler::Unreadable(const std::exception& error)
{
    ReportUnreadable(error, _raw);
}

void RequestAnswerHandler::OutcomeFailed(std::string_view outcome, const std::exception& error)
{
    App::ReportClientError(outcome, error, *_action, _raw);
}

void RequestAnswerHandler::ReportUnreadable(const std::exception& error, std::string_view raw)
{
    Guarded("json error handling", [&] { _action->OnJsonError(error); });
    App::ReportClientError("Action.OnJsonError", error, *_action, raw);
}

void RequestAnswerHandler::End()
{
    if (_ended)
        return;
    _ended = true;
    App::EndRequestEvent();
}

} // namespace vorlApp::core
