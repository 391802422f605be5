/*
 * Registries enter a process-wide list when constructed and leave it when destroyed, so one call
 * can reset them all; refused entries end in an exception built here.
 */
#include "engine/registry/Registry.h"

#include <algorithm>

namespace engine {
namespace {

// Constructed before the first registry, so that it outlives them all.
std::vector<ARegistry*>& AllRegistries()
{
    static std::vector<ARegistry*> registries;
    return registries;
}

} // namespace

ARegistry::ARegistry(std::string name) : _name(std::move(name))
{
    AllRegistries().push_back(this);
}

ARegistry::~ARegistry()
{
    auto& all = AllRegistries();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void ARegistry::ResetAllForTests()
{
    // Clear() is virtual: each registry drops its added entries and keeps the built-in ones.
    for (ARegistry* registry : AllRegistries())
        registry->Clear();
}

void ARegistry::Refuse(std::string_view tag, std::string_view first, std::string_view second) const
{
    // Without a tag there is no earlier entry to name, so second goes unused.
    if (tag.empty())
        throw RegistrationError("registry \"" + _name + "\": an entry without a tag, offered by " + std::string(first));
    throw RegistrationError("registry \"" + _name + "\": \"" + std::string(tag) + "\" is offered by " + std::string(first)
        + " and by " + std::string(second));
}

} // namespace engine
