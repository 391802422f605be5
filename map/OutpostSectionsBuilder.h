#pragma once

namespace engine {
class GameObject;
}

namespace vorlApp::map {

class OutpostPage;
class OutpostSectionBuildings;
class OutpostSectionHint;
class OutpostSectionList;
class OutpostSectionSell;
class OutpostSectionTransport;

// The five sections of an outpost tab, each hidden in the section area of its page.
class OutpostSectionsBuilder {
public:
    static OutpostSectionBuildings& Buildings(engine::GameObject& area, OutpostPage& page);
    static OutpostSectionHint& Hint(engine::GameObject& area, OutpostPage& page);
    static OutpostSectionList& List(engine::GameObject& area, OutpostPage& page);
    static OutpostSectionSell& Sell(engine::GameObject& area, OutpostPage& page);
    static OutpostSectionTransport& Transport(engine::GameObject& area, OutpostPage& page);
};

} // namespace vorlApp::map
