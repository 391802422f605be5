/*
 * Switches the error panels of the loading screen and keeps the overlay object in step with them.
 * Each Show method turns on the overlay and its own panel, without turning off another panel, so
 * several can be on together. No separate state is stored: what is showing is read back from the
 * panels' own active flags.
 */
#include "ui/ErrorController.h"

#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "models/Localization.h"

namespace scene::ui {
namespace {

// A panel whose reference is empty is skipped, so a scene may lack one.
void SetActive(const engine::WeakRef<engine::GameObject>& panel, bool active)
{
    if (auto* object = panel.Get())
        object->SetActive(active);
}

// Reads the panel's own flag, not whether its parents are active; an empty reference counts as not
// shown.
bool IsActive(const engine::WeakRef<engine::GameObject>& panel)
{
    auto* object = panel.Get();
    return object && object->ActiveSelf();
}

} // namespace

void ErrorController::ShowNetworkNotReachable()
{
    engine::Log::Info("error screen: the network is not reachable");
    GetGameObject().SetActive(true);
    SetActive(networkNotReachable, true);
}

void ErrorController::ShowInternalJson()
{
    engine::Log::Info("error screen: internal error");
    GetGameObject().SetActive(true);
    SetActive(internalJson, true);
}

void ErrorController::HideAllErrors()
{
    SetActive(networkNotReachable, false);
    SetActive(internalJson, false);
    SetActive(serverNotReachable, false);
    GetGameObject().SetActive(false);
}

void ErrorController::ShowServerNotReachable()
{
    // Repeated calls during one outage end here, so the log gets one line and the text is not
    // looked up again.
    if (IsActive(serverNotReachable))
        return;
    engine::Log::Info("error screen: the server cannot be reached");
    if (engine::Text* text = serverNotReachableText.Get())
        text->SetText(vorlApp::models::Localization::TryGet(SERVER_NOT_REACHABLE_KEY).value_or(SERVER_NOT_REACHABLE_TEXT));
    GetGameObject().SetActive(true);
    SetActive(serverNotReachable, true);
}

void ErrorController::HideServerNotReachable()
{
    if (!IsActive(serverNotReachable))
        return;
    engine::Log::Info("error screen: the server is reached again");
    SetActive(serverNotReachable, false);
    // The overlay stays on while another panel still shows its error.
    if (!IsShowingError())
        GetGameObject().SetActive(false);
}

bool ErrorController::IsShowingError() const
{
    return IsActive(networkNotReachable) || IsActive(internalJson) || IsActive(serverNotReachable);
}

} // namespace scene::ui
