#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/WeakRef.h"

namespace vorlApp::map {

class OutpostPage;

// One of the sections of an outpost tab (buildings, hint, list, sell, transport), of which the
// page shows one at a time. Its ware is set at every activation, before the section is shown, so
// the section's start-up already sees it. Also holds the tables from a trade ware to the town
// buildings that serve it.
class AOutpostSection : public engine::Component {
public:
    using WareTable = std::map<std::string, std::string, std::less<>>;

    // Producing the ware, holding it until the next transport, carrying it (its figure is the
    // capacity), and storing the town's stock (the shop, named like the ware); and the ware of the
    // outpost tab of a shop.
    static const WareTable WARETYPE_TO_PRODUCTION;
    static const WareTable WARETYPE_TO_DEPOT;
    static const WareTable WARETYPE_TO_TRANSPORT;
    static const WareTable WARETYPE_TO_SHOP;
    static const WareTable SHOP_TO_OUTPOST;
    // The entry of the ware; KeyNotFoundException for a name that is no trade ware.
    static const std::string& Lookup(const WareTable& table, std::string_view ware);

    // Set up by the builder.
    engine::WeakRef<OutpostPage> parent;

    virtual std::string GetName() const = 0;
    // After each activation.
    virtual void OnActivate() {}

    // Takes the ware, shows the section and makes it current.
    void Activate(const std::string& type, engine::WeakRef<AOutpostSection>& current);
    void Deactivate();
    const std::string& WareType() const { return _type; }

protected:
    std::string _type;
};

} // namespace vorlApp::map
