#include "ui/ErrorController.h"

#include "engine/platform/Log.h"

namespace scene::ui {
namespace {

void SetActive(const engine::WeakRef<engine::GameObject>& panel, bool active)
{
    if (auto* object = panel.Get())
        object->SetActive(active);
}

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
    GetGameObject().SetActive(false);
}

bool ErrorController::IsShowingError() const
{
    return IsActive(networkNotReachable) || IsActive(internalJson);
}

} // namespace scene::ui
