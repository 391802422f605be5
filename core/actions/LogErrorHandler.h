#pragma once

#include <exception>
#include <string_view>

#include "core/actions/AbstractErrorHandler.h"
#include "core/actions/Result.h"

namespace vorlApp::core::actions {

template<class T = void>
class LogErrorHandler;

// What every request's failures lead to, whatever its result type:
// - HTTP error: the error line "http error - status = " with the status, or "timeout"; nothing shown.
// - Unreadable answer: "json error - " with the message; the internal-error panel on the loading
//   screen, nothing in the game.
// - Server-reported error: "error - " with the server's message; once texts are loaded, the dialog
//   titled with the text "error" holding the message as sent, or the text "errServerGeneral"
//   when it is empty.
// Each line ends with the request it belongs to: (request "getUser").
template<>
class LogErrorHandler<void> {
public:
    static void LogHttpError(std::string_view action, const HttpSocketResponse* response);
    static void LogJsonError(std::string_view action, const std::exception& error);
    static void LogServerError(std::string_view action, const Result& result);
};

template<class T>
class LogErrorHandler : public AbstractErrorHandler<T> {
public:
    void OnHttpError(std::string_view action, const HttpSocketResponse* response) override
    {
        LogErrorHandler<>::LogHttpError(action, response);
    }
    void OnJsonError(std::string_view action, const std::exception& error) override
    {
        LogErrorHandler<>::LogJsonError(action, error);
    }
    void OnError(std::string_view action, const Response<T>& response) override
    {
        LogErrorHandler<>::LogServerError(action, response.result);
    }
};

} // namespace vorlApp::core::actions
