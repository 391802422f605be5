#pragma once

#include <exception>

#include "core/actions/Response.h"

namespace vorlApp::core {
struct HttpSocketResponse;
}

namespace vorlApp::core::actions {

// Decides what the player sees when a request of result type T fails: an HTTP status outside the
// success range or a time-out (`response` null), an answer that cannot be read, or a result with
// status "error". Handlers never throw.
template<class T>
class AbstractErrorHandler {
public:
    virtual ~AbstractErrorHandler() = default;
    virtual void OnHttpError(const HttpSocketResponse* response) = 0;
    virtual void OnJsonError(const std::exception& error) = 0;
    virtual void OnError(const Response<T>& response) = 0;
};

} // namespace vorlApp::core::actions
