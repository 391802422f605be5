/*
 * Works out why a run had no usable session. Collect copies the state of the server link into
 * plain values, and NoSessionReason tests them in order of precedence: the first match supplies
 * the text.
 */
#include "app/SessionOutcome.h"

#include <fmt/format.h>

#include "core/SocketConnection.h"

namespace vorlApp {
namespace {

// The Socket.IO reason of a disconnect that the server asked for.
constexpr std::string_view SERVER_DISCONNECT = "io server disconnect";

} // namespace

SessionFacts SessionFacts::Collect(bool modelsReceived)
{
    SessionFacts facts;
    facts.modelsReceived = modelsReceived;
    // Without a link the other facts keep their defaults, and linkStarted stays false.
    const core::SocketConnection* link = core::SocketConnection::Instance();
    if (!link)
        return facts;
    const auto& opening = link->GetOpening();
    facts.linkStarted = true;
    facts.connects = opening.connects;
    facts.open = link->Client().IsOpen();
    facts.lastDrop = opening.lastDrop;
    facts.initAppWaiting = opening.initAppWaiting;
    facts.initAppFailure = opening.initAppFailure;
    facts.connectError = link->Client().LastError();
    return facts;
}

std::string NoSessionReason(const SessionFacts& facts)
{
    // Must stay ahead of the modelsReceived test, which would return an empty reason for a session
    // the server closed. A link that is open again does not match.
    if (facts.linkStarted && !facts.open && facts.lastDrop == SERVER_DISCONNECT)
        return "the server closed the session";
    if (facts.modelsReceived)
        return {};
    if (!facts.linkStarted)
        return "the client did not start its link to the server";
    // From here on the link did start; past this test it also connected at least once, so the
    // later reasons concern an established link that failed.
    if (facts.connects == 0)
        return facts.connectError.empty() ? std::string("the server could not be reached")
                                          : fmt::format("the server could not be reached: {}", facts.connectError);
    if (!facts.initAppFailure.empty())
        return facts.initAppFailure;
    if (facts.initAppWaiting)
        return "the server did not answer \"initApp\"";
    if (!facts.open)
        return facts.lastDrop.empty() ? std::string("the link to the server was lost")
                                      : fmt::format("the link to the server was lost ({})", facts.lastDrop);
    return "the server did not send the player's models";
}

} // namespace vorlApp
