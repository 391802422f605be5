#include "models/PictureRegistry.h"

namespace vorlApp::models {
namespace {

std::shared_ptr<IPictureRegistry>& Installed()
{
    static std::shared_ptr<IPictureRegistry> registry;
    return registry;
}

} // namespace

void PictureRegistry::SetInstance(std::shared_ptr<IPictureRegistry> registry)
{
    Installed() = std::move(registry);
}

IPictureRegistry* PictureRegistry::Instance()
{
    return Installed().get();
}

engine::Subscription PictureRegistry::WhenLoaded(IPictureRegistry::LoadedHandler handler)
{
    IPictureRegistry* registry = Instance();
    return registry ? registry->WhenLoaded(std::move(handler)) : engine::Subscription{};
}

engine::Subscription PictureRegistry::PictureByName(std::string set, std::string key, std::function<void(const Picture&)> handler)
{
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
