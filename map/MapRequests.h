#pragma once

#include <memory>

#include "core/actions/AbstractUpdate.h"

namespace vorlApp::map {

// Sends the map's requests: each is logged with its fields ("map: sends ...") before it goes, so
// that the pages' flows can be followed. Buttons and callbacks are attached by the caller.
class MapRequests {
public:
    template<class R>
    static void Send(const std::shared_ptr<R>& request)
    {
        Announce(*request);
        request->Run();
    }

private:
    static void Announce(const core::actions::AbstractUpdate<>& request);
};

} // namespace vorlApp::map
