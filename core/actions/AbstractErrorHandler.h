#pragma once

#include <exception>
#include <string_view>

#include "core/actions/Response.h"

namespace vorlApp::core {
struct HttpSocketResponse;
}

namespace vorlApp::core::actions {

// Decides what the player sees when a request of result type T fails: an HTTP status outside the
// success range or a time-out (`response` null), an answer that cannot be read, or a result with
// status "error". `action` is the failed request's wire name. Handlers never throw.
template<class T>
class AbstractErrorHandler {
public:
    virtual ~AbstractErrorHandler() = default;
    virtual void OnHttpError(std::string_view action, const HttpSocketResponse* response) = 0;
    virtual void OnJsonError(std::string_view action, const std::exception& error) = 0;
    virtual void OnError(std::string_view action, const Response<T>& response) = 0;
};

} // namespace vorlApp::core::actions
