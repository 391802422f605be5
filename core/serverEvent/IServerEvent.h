#pragma once

namespace vorlApp::core::serverEvent {

// Something that happened on the server without being asked: decoded from a "$type"-tagged object
// of a "serverEvents" push or of an answer's "events", then fired once, in array order.
class IServerEvent {
public:
    virtual ~IServerEvent() = default;
    virtual void Fire() = 0;
};

} // namespace vorlApp::core::serverEvent
