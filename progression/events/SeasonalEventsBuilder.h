#pragma once

namespace vorlApp::town {
class TownController;
}

namespace vorlApp::progression {

class SeasonalEventsController;

// The seasonal decorations under the own town: the Christmas tree, the pumpkin house, the
// scarecrow and the dusk tint, each hidden until its record comes. A tap on one opens its page
// through the town's tags.
SeasonalEventsController& BuildSeasonalEvents(town::TownController& town);

} // namespace vorlApp::progression
