#include "engine/net/SocketIoClient.h"

#include "engine/async/MainThreadQueue.h"
#include "engine/net/SocketIoEvent.h"
#include "engine/net/SocketIoHandlers.h"
#include "engine/net/SocketIoSession.h"
#include "engine/platform/Log.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <fmt/format.h>

#include <chrono>
#include <optional>
#include <thread>

namespace engine {

// What the main thread sees: it changes only in callbacks delivered there, so IsOpen() and
// ConnectionId() agree with the handlers that ran.
struct SocketIoClient::MainState {
    SocketIoHandlers handlers;
    bool open = false;
    std::string connectionId;
    std::string lastError;
};

struct SocketIoClient::Network {
    boost::asio::io_context io;
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> work;
    std::optional<SocketIoSession> session;
    std::thread thread;

    template <class Work>
    void Post(Work work) { boost::asio::post(io, std::move(work)); }
};

namespace {

// After work, the network thread keeps looking for more for this long before it goes to sleep: an
// answer is mostly followed within microseconds by the next request, and the wake-up of a
// sleeping thread would cost the round trip more than the request's own work. Idle, it sleeps.
// HAZARD: every client's thread burns this long per event; a longer window (200 us) made the
// timing tests of a fully loaded machine late.
constexpr auto AWAKE_AFTER_WORK = std::chrono::microseconds(50);

// io_context::run, except for the moment awake after each piece of work.
void RunNetwork(boost::asio::io_context& io)
{
    using Clock = std::chrono::steady_clock;
    while (io.run_one() > 0) {
        for (auto until = Clock::now() + AWAKE_AFTER_WORK; Clock::now() < until;) {
            if (io.poll() > 0)
                until = Clock::now() + AWAKE_AFTER_WORK;
            else if (io.stopped())
                return;
            else
                std::this_thread::yield();
        }
    }
}

// Hands work for the main state to the main thread; it is skipped once the client is gone.
template <class State>
auto MainThreadPoster(MainThreadQueue& queue, const std::shared_ptr<State>& state)
{
    return [&queue, weak = std::weak_ptr<State>(state)](auto work) {
        queue.Post([weak, work = std::move(work)]() mutable {
            // The lock keeps the state alive while a handler destroys the client.
            if (auto locked = weak.lock())
                work(*locked);
        });
    };
}

} // namespace

SocketIoClient::SocketIoClient(MainThreadQueue& mainThread, std::string baseUrl, SocketIoSettings settings)
    : _main(std::make_shared<MainState>())
    , _network(std::make_unique<Network>())
{
    auto post = MainThreadPoster(mainThread, _main);
    SocketIoSession::Listener listener{
        .connected = [post](std::string id) {
            post([id = std::move(id)](MainState& main) {
                main.open = true;
                main.connectionId = id;
                main.handlers.DispatchConnect();
            });
        },
        .disconnected = [post](std::string reason) {
            post([reason = std::move(reason)](MainState& main) {
                main.open = false;
                main.connectionId.clear();
                main.handlers.DispatchDisconnect(reason);
            });
        },
        .event = [post](std::string name, std::string json) {
            post([name = std::move(name), json = std::move(json)](MainState& main) {
                main.handlers.DispatchEvent(name, json);
            });
        },
        .error = [post](std::string error) {
            post([error = std::move(error)](MainState& main) { main.lastError = error; });
        },
    };

    auto& network = *_network;
    network.work.emplace(network.io.get_executor());
    network.session.emplace(network.io, std::move(baseUrl), std::move(settings), std::move(listener));
    network.Post([&network] { network.session->Start(); });
    network.thread = std::thread([&network] {
        // A handler that throws must not take the thread, and with it the process, down.
        for (;;) {
            try {
                RunNetwork(network.io);
                return;
            } catch (...) {
                LogCurrentException("socket.io network thread");
            }
        }
    });
}

SocketIoClient::~SocketIoClient()
{
    auto& network = *_network;
    network.Post([&network] { network.session->Stop(); });
    // Once the stopped session's operations have all completed, run() returns.
    network.work.reset();
    network.thread.join();
}

void SocketIoClient::On(std::string event, EventHandler handler)
{
    _main->handlers.On(std::move(event), std::move(handler));
}

void SocketIoClient::OnConnect(ConnectHandler handler)
{
    _main->handlers.OnConnect(std::move(handler));
}

void SocketIoClient::OnDisconnect(DisconnectHandler handler)
{
    _main->handlers.OnDisconnect(std::move(handler));
}

void SocketIoClient::Emit(std::string_view event, std::string_view json)
{
    auto frame = SocketIoEvent::EncodeFrame(event, json);
    if (!frame) {
        Log::Error(fmt::format("socket.io: refusing to emit \"{}\": the argument is not valid JSON", event));
        return;
    }
    _network->Post([&network = *_network, frame = std::move(*frame)]() mutable { network.session->Emit(std::move(frame)); });
}

bool SocketIoClient::IsOpen() const
{
    return _main->open;
}

void SocketIoClient::Reconnect()
{
    _network->Post([&network = *_network] { network.session->Reconnect(); });
}

std::string SocketIoClient::ConnectionId() const
{
    return _main->connectionId;
}

void SocketIoClient::Close()
{
    _network->Post([&network = *_network] { network.session->Close(); });
}

const std::string& SocketIoClient::LastError() const
{
    return _main->lastError;
}

} // namespace engine
