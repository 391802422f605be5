#pragma once

#include <memory>
#include <string_view>

#include "core/IHttpSocketResponseHandler.h"
#include "core/actions/RequestAction.h"
#include "engine/platform/Time.h"

namespace vorlApp::core {

// The answer road of one sent request. Whatever happens, it ends the request exactly once: the
// request's outcome handler runs (its buttons unlock there), App::OnEndRequest is raised once, and
// failures inside the client's own handling are reported to the server.
//
// Outcomes:
// - status outside 200-399, or the time-out: the request's OnHttpError;
// - a body that is not gzip, not JSON, lacks "result" or holds an unknown "$type", and the answers
//   the link could not use (the 304 faults): OnJsonError, reported as "Action.OnJsonError";
// - result status "error": OnError; an exception inside it is reported as "Action.OnError";
// - otherwise OnSuccess; an exception inside it is reported as "Action.OnSuccess".
class RequestAnswerHandler final : public IHttpSocketResponseHandler, private actions::IAnswerFailures {
public:
    RequestAnswerHandler(std::shared_ptr<actions::RequestAction> action, engine::DateTime clientOut);

    void OnResponse(const HttpSocketResponse& response) override;
    void OnTimeout() override;
    void OnUnusableResponse(const std::exception& error) override;

    bool Ended() const { return _ended; }

    // The server clock's offset from the device's UTC clock measured by one exchange: the
    // server's send time plus half the network time, minus the time the answer arrived.
    static engine::TimeSpan ServerTimeDelta(engine::DateTime clientOut, engine::DateTime now, engine::DateTime serverIn,
                                            engine::DateTime serverOut);

private:
    void Handle(const HttpSocketResponse& response);
    // The request's OnJsonError, then the report "Action.OnJsonError" with the raw text.
    void ReportUnreadable(const std::exception& error, std::string_view raw);
    void End();

    // What the request reports back from its own decoding and outcome, for the body in `_raw`.
    void Unreadable(const std::exception& error) override;
    void OutcomeFailed(std::string_view outcome, const std::exception& error) override;

    std::shared_ptr<actions::RequestAction> _action;
    engine::DateTime _clientOut;
    // The body the request is handling, while it does.
    std::string_view _raw;
    bool _ended = false;
};

} // namespace vorlApp::core
