/*
 * Sends a town request in a fixed order: the tapped button is attached if there is one, the
 * request is logged and emitted through Sent, and then it runs.
 */
#include "town/TownRequests.h"

#include "engine/platform/Log.h"
#include "engine/ui/Selectable.h"
#include "ui/widgets/UpgradeButton2.h"

namespace vorlApp::town {
namespace {

void Announce(const TownRequests::Request& request)
{
    // A field "id" with value "5" adds " id=5" after the quoted request name.
    std::string fields;
    for (const auto& [name, value] : request.GetFields())
        fields += " " + name + "=" + value;
    engine::Log::Info("town: sends \"" + request.Name() + "\"" + fields);
    TownRequests::Sent.Emit(request);
}

} // namespace

void TownRequests::Send(std::shared_ptr<Request> request, scene::ui::UpgradeButton2* button)
{
    if (button)
        request->SetButton(*button);
    Announce(*request);
    request->Run();
}

void TownRequests::Send(std::shared_ptr<Request> request, engine::Selectable* button)
{
    if (button)
        request->SetButton(*button);
    Announce(*request);
    request->Run();
}

} // namespace vorlApp::town
