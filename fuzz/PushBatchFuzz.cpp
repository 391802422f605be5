// A "serverEvents" push: a JSON array of "$type"-tagged events, decoded as the link decodes it.
// The events are decoded, not fired: firing hands them to the models and the pages.
#include "FuzzSupport.h"

#include "core/actions/AbstractUpdate.h"
#include "core/actions/Binder.h"
#include "core/serverEvent/IServerEvent.h"
#include "engine/codec/Json.h"

#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::SilenceLog();
    auto json = engine::ParseJson(fuzz::Text(data, size));
    if (!json)
        return 0;
    using namespace vorlApp::core;
    const actions::Binder& binder = *actions::AbstractUpdate<>::DEFAULT_BINDER;
    try {
        actions::Binder::Scope scope(binder);
        auto events = binder.DecodeArray<serverEvent::IServerEvent>(*json);
        (void)events;
    } catch (const std::exception&) {
        // The link logs an unreadable batch and fires none of it.
    }
    return 0;
}
