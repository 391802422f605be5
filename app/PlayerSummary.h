#pragma once

#include <string>

#include "models/ChangeSubscription.h"

#include "engine/platform/Time.h"

namespace vorlApp::models {
class Map;
class Town;
class User;
}

namespace vorlApp {

// Logs one line about the player and the town once both models have arrived: the proof, in a
// headless run, that the client reached the server and applied its answer.
class PlayerSummary {
public:
    PlayerSummary();

    // "player Testplayer (id 1001), rank 1, 250 coins; town 501: 12 buildings, 2400 money".
    static std::string Describe(const models::User& user, const models::Town& town);
    // "buildings: main 3, gym 2" (built ones, in the server's order).
    static std::string DescribeBuildings(const models::Town& town);
    // "running jobs: building gym x1 (01h 05m left)".
    static std::string DescribeJobs(const models::Town& town, engine::DateTime serverNow);
    // "transports: whisky active 120, 04m 10s left".
    static std::string DescribeTransports(const models::Map& map, engine::DateTime serverNow);

    bool Logged() const { return _logged; }

private:
    models::ChangeSubscription _listener;
    bool _logged = false;
};

} // namespace vorlApp
