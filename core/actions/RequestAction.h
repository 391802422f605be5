#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "core/actions/FieldMap.h"
#include "core/caching/SocketHttpCacheable.h"

namespace vorlApp::core {
struct HttpSocketResponse;
}

namespace vorlApp::core::actions {

class Binder;
class HttpMethod;

// Where the typed half of a request's answer road reports what went wrong inside it; the answer
// handler of the request implements it.
class IAnswerFailures {
public:
    virtual ~IAnswerFailures() = default;
    // The body does not decode as the request's answer (not JSON, an unknown "$type", no
    // "result"); nothing of the answer was handled.
    virtual void Unreadable(const std::exception& error) = 0;
    // An outcome ("Action.OnError", "Action.OnSuccess") threw; the rest of it was skipped.
    virtual void OutcomeFailed(std::string_view outcome, const std::exception& error) = 0;
};

// A request as the application and the link see it, whatever its result type. Requests are shared
// objects (std::make_shared): the link or the wait queue keeps one alive until its road ends.
class RequestAction : public caching::SocketHttpCacheable, public std::enable_shared_from_this<RequestAction> {
public:
    // When a request may go out: "initApp" opens the link and goes at once; every other request
    // waits until the network is reachable and "initApp" succeeded on the link.
    enum class Departure { WhenLinkReady, AtOnce };

    ~RequestAction() override = default;

    virtual const Binder& GetBinder() const = 0;
    virtual const FieldMap& GetFields() const = 0;
    virtual const FieldMap& GetHeaders() const = 0;
    // Text as it is, integers in decimal, truth values "1" and "0". A name used twice throws.
    virtual void AddField(std::string name, std::string_view value) = 0;
    virtual void AddField(std::string name, std::int32_t value) = 0;
    virtual void AddField(std::string name, bool value) = 0;
    // Without it a text literal would pick the bool overload.
    void AddField(std::string name, const char* value) { AddField(std::move(name), std::string_view(value)); }
    virtual void AddHeader(std::string name, std::string_view value) = 0;
    virtual const HttpMethod& GetHttpMethod() const = 0;
    virtual Departure GetDeparture() const = 0;

    // The ends of a request's road without a usable answer: an HTTP status outside the success
    // range or the time-out (`response` null), and an answer that cannot be read.
    virtual void OnHttpError(const HttpSocketResponse* response) = 0;
    virtual void OnJsonError(const std::exception& error) = 0;
    // The body of an answer with a success status: the request decodes it as its own answer and
    // hands that to its own outcome, the server-reported error or the success. Failures of either
    // step go to `failures`; nothing else escapes.
    virtual void OnAnswer(std::string_view raw, IAnswerFailures& failures) = 0;
    // Ends a road that none of the outcomes above ended (a failed send): the request's buttons
    // become interactable again.
    virtual void ReleaseButtons() = 0;
};

} // namespace vorlApp::core::actions
