/*
 * Hands out pictures from the installed registry, so that callers need not know who implements it.
 * Both picture lookups wrap their handler and go through WhenLoaded, which finds the registry
 * through Instance.
 */
#include "models/PictureRegistry.h"

namespace vorlApp::models {

engine::Registry<std::shared_ptr<IPictureRegistry>>& PictureRegistry::Registry()
{
    // Built on the first call, so code running during static initialisation can already use it.
    static engine::Registry<std::shared_ptr<IPictureRegistry>> registry{"picture registry"};
    return registry;
}

IPictureRegistry* PictureRegistry::Instance()
{
    const std::shared_ptr<IPictureRegistry>* installed = Registry().Installed();
    return installed ? installed->get() : nullptr;
}

engine::Subscription PictureRegistry::WhenLoaded(IPictureRegistry::LoadedHandler handler)
{
    IPictureRegistry* registry = Instance();
    // The registry is looked up once, at this call: a handler given before the installation is
    // dropped, not kept for later.
    return registry ? registry->WhenLoaded(std::move(handler)) : engine::Subscription{};
}

engine::Subscription PictureRegistry::PictureByName(std::string set, std::string key, std::function<void(const Picture&)> handler)
{
    // Set, key and handler are owned by the lambda because it may run long after this call has
    // returned.
    return WhenLoaded([set = std::move(set), key = std::move(key), handler = std::move(handler)](const IPictureRegistry& registry) {
        if (handler)
            handler(registry.ByName(set, key));
    });
}

engine::Subscription PictureRegistry::PictureById(std::string set, int key, std::function<void(const Picture&)> handler)
{
    return WhenLoaded([set = std::move(set), key, handler = std::move(handler)](const IPictureRegistry& registry) {
        if (handler)
            handler(registry.ById(set, key));
    });
}

} // namespace vorlApp::models
