#pragma once

#include <exception>

namespace vorlApp::core {

struct HttpSocketResponse;

// Where the link hands what became of one sent request: its answer (or the stored answer that
// stands for it), the time-out, or an answer the link could not use. Exactly one of them is called
// for every request the link accepted.
class IHttpSocketResponseHandler {
public:
    virtual ~IHttpSocketResponseHandler() = default;
    virtual void OnResponse(const HttpSocketResponse& response) = 0;
    virtual void OnTimeout() = 0;
    virtual void OnUnusableResponse(const std::exception& error) = 0;
};

} // namespace vorlApp::core
