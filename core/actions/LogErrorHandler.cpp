#include "core/actions/LogErrorHandler.h"

#include <fmt/format.h>

#include "core/App.h"
#include "core/Debug.h"
#include "core/HttpSocketResponse.h"
#include "models/Localization.h"
#include "models/Models.h"
#include "ui/Dialog.h"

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
    auto texts = models::Models::i18n();
    if (!texts)
        return;
    const std::string& message = result.msg.empty() ? texts->Get("errServerGeneral") : result.msg;
    scene::ui::Dialog::Show(texts->Get("error"), message);
}

} // namespace vorlApp::core::actions
