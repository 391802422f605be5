/*
 * Ties trade wares to the buildings that serve them and switches the sections of an outpost tab on
 * and off. Activate stores the ware, shows the section, records it as the current one and then
 * runs the section's own hook. Deactivate only hides the object, so the ware stays readable and
 * the caller's current reference is left as it was.
 */
#include "map/AOutpostSection.h"

#include "base/Errors.h"
#include "engine/scene/GameObject.h"

namespace vorlApp::map {

const AOutpostSection::WareTable AOutpostSection::WARETYPE_TO_PRODUCTION{
    {"whisky", "whiskyProduction"}, {"bubbly", "bubblyProduction"}, {"schnaps", "schnapsProduction"}, {"beer", "beerProduction"}};
const AOutpostSection::WareTable AOutpostSection::WARETYPE_TO_DEPOT{
    {"whisky", "whiskyDepot"}, {"bubbly", "bubblyDepot"}, {"schnaps", "schnapsDepot"}, {"beer", "beerDepot"}};
const AOutpostSection::WareTable AOutpostSection::WARETYPE_TO_TRANSPORT{
    {"whisky", "whiskyTransport"}, {"bubbly", "bubblyTransport"}, {"schnaps", "schnapsTransport"}, {"beer", "beerTransport"}};
const AOutpostSection::WareTable AOutpostSection::WARETYPE_TO_SHOP{
    {"whisky", "whisky"}, {"bubbly", "bubbly"}, {"schnaps", "schnaps"}, {"beer", "beer"}};
const AOutpostSection::WareTable AOutpostSection::SHOP_TO_OUTPOST{
    {"whisky", "whisky"}, {"bubbly", "bubbly"}, {"schnaps", "schnaps"}, {"beer", "beer"}};

const std::string& AOutpostSection::Lookup(const WareTable& table, std::string_view ware)
{
    // The tables compare with std::less<>, so the view is searched for without building a string.
    auto found = table.find(ware);
    if (found == table.end())
        throw KeyNotFoundException("no trade ware \"" + std::string(ware) + "\"");
    return found->second;
}

void AOutpostSection::Activate(const std::string& type, engine::WeakRef<AOutpostSection>& current)
{
    _type = type;
    GetGameObject().SetActive(true);
    // Set before OnActivate, so the hook already finds this section as the current one.
    current = this;
    OnActivate();
}

void AOutpostSection::Deactivate()
{
    GetGameObject().SetActive(false);
}

} // namespace vorlApp::map
