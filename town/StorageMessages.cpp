/*
 * Builds the localized title and text for the two storage cases and sends both through Show, which
 * opens the dialog and then emits Shown with the same strings.
 */
#include "town/StorageMessages.h"

#include "models/Localization.h"
#include "town/WareShops.h"
#include "ui/Dialog.h"

namespace vorlApp::town {

using models::Localization;

void StorageMessages::ShowStorageFull(const std::string& resource)
{
    Show(Localization::Get("town.storage.full.title"),
         Localization::Get("town.storage.full.text", {"resourcename", Localization::Get(resource)}));
}

void StorageMessages::Show(const std::string& title, const std::string& message)
{
    scene::ui::Dialog::Show(title, message);
    Shown.Emit(title, message);
}

void StorageMessages::ShowPartialUnload(std::int32_t wares, std::int32_t maxWares, const std::string& wareType)
{
    // Two lookups in a row: the ware type gives its shop, and a shop "x" gives the key
    // "building.x.name", whose text fills depotType.
    const std::string depot = Localization::Get("building." + WareShops::ShopOf(wareType) + ".name");
    Show(Localization::Get("town.storage.full.title"),
                            Localization::Get("outpost.unload.partial", {"wares", wares, "maxWares", maxWares, "wareType",
                                                                         Localization::Get(wareType), "depotType", depot}));
}

} // namespace vorlApp::town
