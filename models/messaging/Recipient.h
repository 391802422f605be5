#pragma once

#include "engine/codec/Json.h"

#include <string>

namespace vorlApp::models::messaging {

// Someone a mail goes to, as the composer sends it in the list "recipients".
class Recipient {
public:
    Recipient(int id, std::string type) : id(id), type(std::move(type)) {}

    int id;
    // "user" for a player, "group" for a group.
    std::string type;

    friend bool operator==(const Recipient&, const Recipient&) = default;
};

// {"id": ..., "type": ...}
void to_json(engine::Json& json, const Recipient& recipient);

} // namespace vorlApp::models::messaging
