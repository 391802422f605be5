/*
 * Checks the booster type against the catalogue before adding a field, so an unknown type throws
 * out of the constructor.
 */
#include "core/actions/BuyBoosterItem.h"

#include "core/actions/CatalogueArguments.h"

namespace vorlApp::core::actions {

BuyBoosterItem::BuyBoosterItem(const std::string& type, std::int32_t charges)
    : AbstractUpdate<DefaultResult>("buyBoosterItem")
{
    RequireBoosterItem(type);
    AddField("type", type);
    AddField("charges", charges);
}

} // namespace vorlApp::core::actions
