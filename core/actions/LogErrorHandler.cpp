#include "core/actions/LogErrorHandler.h"

#include <fmt/format.h>

#include "base/Debug.h"
#include "core/App.h"
#include "core/HttpSocketResponse.h"
#include "core/UserInterface.h"
#include "models/Localization.h"
#include "models/Models.h"

namespace vorlApp::core::actions {

void LogErrorHandler<>::LogHttpError(const HttpSocketResponse* response)
{
    if (response)
        Debug::LogError(fmt::format("http error - status = {}", response->statusCode));
    else
        Debug::LogError("http error - status = timeout");
}

void LogErrorHandler<>::LogJsonError(const std::exception& error)
{
    Debug::LogError(fmt::format("json error - {}", error.what()));
    if (App* app = App::instance())
        app->ShowInternalJsonError();
}

void LogErrorHandler<>::LogServerError(const Result& result)
{
    Debug::LogError(fmt::format("error - {}", result.msg));
    if (!models::Models::i18n())
        return;
    std::string message = result.msg.empty() ? models::Localization::Get("errServerGeneral") : result.msg;
    UserInterface::Instance().ShowDialog(models::Localization::Get("error"), std::move(message));
}

} // namespace vorlApp::core::actions
