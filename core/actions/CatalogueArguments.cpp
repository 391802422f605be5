/*
 * Each check asks for the catalogue afresh and throws when the catalogue or the entry is absent.
 * The catalogue is tested first, so a null one is not dereferenced.
 */
#include "core/actions/CatalogueArguments.h"

#include "base/Errors.h"
#include "models/Constants.h"
#include "models/Models.h"

namespace vorlApp::core::actions {

std::string RequireBuilding(const std::string& type)
{
    auto con = models::Models::con();
    // The type is returned by value, so the caller's string does not depend on the catalogue
    // entry.
    if (const models::Constants::Building* building = con ? con->buildings.Find(type) : nullptr)
        return building->type;
    throw ArgumentException("type = " + type);
}

void RequireTownDecoration(std::int32_t id)
{
    auto con = models::Models::con();
    if (!con || !con->townDecorations.Contains(id))
        throw ArgumentException("id = " + std::to_string(id));
}

void RequireBoosterItem(const std::string& type)
{
    auto con = models::Models::con();
    if (!con || !con->boosterItems.Contains(type))
        throw ArgumentException("type = " + type);
}

} // namespace vorlApp::core::actions
