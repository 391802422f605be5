#pragma once

#include <exception>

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
template<>
class LogErrorHandler<void> {
public:
    static void LogHttpError(const HttpSocketResponse* response);
    static void LogJsonError(const std::exception& error);
    static void LogServerError(const Result& result);
};

template<class T>
class LogErrorHandler : public AbstractErrorHandler<T> {
public:
    void OnHttpError(const HttpSocketResponse* response) override { LogErrorHandler<>::LogHttpError(response); }
    void OnJsonError(const std::exception& error) override { LogErrorHandler<>::LogJsonError(error); }
    void OnError(const Response<T>& response) override { LogErrorHandler<>::LogServerError(response.result); }
};

} // namespace vorlApp::core::actions
