/*
 * Fills the transport history of one ware from the server and switches between three views:
 * loading, empty and list. Refresh shows the loading hint and sends the request; its answer later
 * swaps the hint for the list or the empty hint. _generation ties each answer to the Refresh that
 * asked for it, and both a newer Refresh and OnDisable raise it.
 */
#include "map/OutpostSectionList.h"

#include <memory>

#include "core/actions/GetTransports.h"
#include "core/actions/MapRequests.h"
#include "engine/scene/GameObject.h"
#include "map/MapRequests.h"
#include "map/TransportScroller.h"
#include "models/Map.h"
#include "models/Models.h"

namespace vorlApp::map {

using models::Models;

namespace {

// The scroll view around the list's content, which the scroller sits on.
engine::GameObject* ListView(TransportScroller* scroller)
{
    // Null comes back only for a missing scroller; one without a parent stands for itself.
    if (!scroller)
        return nullptr;
    engine::GameObject* parent = scroller->GetGameObject().Parent();
    return parent ? parent : &scroller->GetGameObject();
}

} // namespace

void OutpostSectionList::OnEnable()
{
    _map = models::Map::Changed.Add([this] { Refresh(); });
}

void OutpostSectionList::OnDisable()
{
    _map.Reset();
    // Makes an answer still under way stale: sent as generation 3, it finds 4 and leaves the
    // widgets alone.
    ++_generation;
}

void OutpostSectionList::Refresh()
{
    if (engine::GameObject* list = ListView(transportScroller.Get()))
        list->SetActive(false);
    if (engine::GameObject* hint = noDataHint.Get())
        hint->SetActive(false);
    if (engine::GameObject* hint = loadingHint.Get())
        hint->SetActive(true);

    const int generation = ++_generation;
    // Copied so that the answer is shown with the ware it was requested for.
    const std::string ware = _type;
    engine::WeakRef<OutpostSectionList> self(this);
    auto request = std::make_shared<core::actions::GetTransports>(ware);
    request->SetOnSuccess([self, generation, ware](const core::actions::GetTransports::Result& result) {
        OutpostSectionList* section = self.Get();
        if (!section || section->_generation != generation)
            return;
        TransportScroller* scroller = section->transportScroller.Get();
        const bool any = !result.transports.empty();
        if (scroller) {
            scroller->SetData(result.transports, ware);
            if (engine::GameObject* view = ListView(scroller))
                view->SetActive(any);
            if (any)
                scroller->ToFirst();
        }
        if (engine::GameObject* hint = section->loadingHint.Get())
            hint->SetActive(false);
        if (engine::GameObject* hint = section->noDataHint.Get())
            hint->SetActive(!any);
    });
    MapRequests::Send(request);

    auto current = Models::map();
    // Sent without waiting for the list, and only when the map reports unread entries.
    const models::Map::Transport* transport = current ? current->transports.Find(ware) : nullptr;
    if (transport && transport->hasUnreadTransports)
        MapRequests::Send(std::make_shared<core::actions::MarkTransportsRead>(ware));
}

} // namespace vorlApp::map
