/*
 * Turns the three kinds of request failure into an error line each, and shows the player something
 * for two of them. The log line is written first in each case, so it does not depend on the
 * application object or the texts being there.
 */
#include "core/actions/LogErrorHandler.h"

#include <fmt/format.h>

#include "base/Debug.h"
#include "core/App.h"
#include "core/HttpSocketResponse.h"
#include "core/UserInterface.h"
#include "models/Localization.h"
#include "models/Models.h"

namespace vorlApp::core::actions {

void LogErrorHandler<>::LogHttpError(std::string_view action, const HttpSocketResponse* response)
{
    if (response)
        Debug::LogError(fmt::format("http error - status = {} (request \"{}\")", response->statusCode, action));
    else
        Debug::LogError(fmt::format("http error - status = timeout (request \"{}\")", action));
}

void LogErrorHandler<>::LogJsonError(std::string_view action, const std::exception& error)
{
    Debug::LogError(fmt::format("json error - {} (request \"{}\")", error.what(), action));
    if (App* app = App::instance())
        app->ShowInternalJsonError();
}

void LogErrorHandler<>::LogServerError(std::string_view action, const Result& result)
{
    Debug::LogError(fmt::format("error - {} (request \"{}\")", result.msg, action));
    // The dialog's title and its fallback message are both looked up as texts, so without them the
    // failure stays in the log only.
    if (!models::Models::i18n())
        return;
    std::string message = result.msg.empty() ? models::Localization::Get("errServerGeneral") : result.msg;
    UserInterface::Instance().ShowDialog(models::Localization::Get("error"), std::move(message));
}

} // namespace vorlApp::core::actions
