#pragma once

#include <string>

#include "models/ChangeSubscription.h"

namespace vorlApp::models {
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

    bool Logged() const { return _logged; }

private:
    models::ChangeSubscription _listener;
    bool _logged = false;
};

} // namespace vorlApp
