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

#include <algorithm>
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

namespace {

// After work, the network thread keeps looking for more for a moment before it goes to sleep: waking
// a sleeping thread costs the waker some 10 us and the woken thread 30-50 us on a quiet (virtual)
// machine, more than a request's own work on either side. Idle, it sleeps.
// HAZARD: every client's thread burns these windows; a 200 us window after every piece of work
// (timers and failed connection attempts included) made the timing tests of a fully loaded machine
// late, so the longer windows follow requests only.
constexpr auto AWAKE_AFTER_WORK = std::chrono::microseconds(50);
// An emit is mostly a request: awake for its answer, which a server nearby sends within this.
constexpr auto AWAITING_ANSWER = std::chrono::microseconds(300);
// An event is mostly an answer, which a caller running its frames back to back follows with its
// next request within this (at 60 frames a second the next frame comes long after).
constexpr auto AWAITING_NEXT_EMIT = std::chrono::microseconds(100);

} // namespace

struct SocketIoClient::Network {
    using Clock = std::chrono::steady_clock;

    boost::asio::io_context io;
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> work;
    std::optional<SocketIoSession> session;
    std::thread thread;
    // Until then the network thread stays awake when out of work. Network thread only.
    Clock::time_point awakeUntil;

    template <class Work>
    void Post(Work work) { boost::asio::post(io, std::move(work)); }
    void StayAwakeFor(Clock::duration duration) { awakeUntil = std::max(awakeUntil, Clock::now() + duration); }

    // io_context::run, except for the moments awake after work.
    void Run()
    {
        auto awakeUntilNow = [this] { return std::max(Clock::now() + AWAKE_AFTER_WORK, awakeUntil); };
        while (io.run_one() > 0) {
            for (auto until = awakeUntilNow(); Clock::now() < until;) {
                if (io.poll() > 0)
                    until = awakeUntilNow();
                else if (io.stopped())
                    return;
                else
                    std::this_thread::yield();
            }
        }
    }
};

namespace {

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
    auto& network = *_network;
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
        .event = [post, &network](std::string name, std::string json) {
            network.StayAwakeFor(AWAITING_NEXT_EMIT);
            post([name = std::move(name), json = std::move(json)](MainState& main) {
                main.handlers.DispatchEvent(name, json);
            });
        },
        .error = [post](std::string error) {
            post([error = std::move(error)](MainState& main) { main.lastError = error; });
        },
    };

    network.work.emplace(network.io.get_executor());
    network.session.emplace(network.io, std::move(baseUrl), std::move(settings), std::move(listener));
    network.Post([&network] { network.session->Start(); });
    network.thread = std::thread([&network] {
        // A handler that throws must not take the thread, and with it the process, down.
        for (;;) {
            try {
                network.Run();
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
    _network->Post([&network = *_network, frame = std::move(*frame)]() mutable {
        network.StayAwakeFor(AWAITING_ANSWER);
        network.session->Emit(std::move(frame));
    });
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

std::string SocketIoClient::LastError() const
{
    return _main->lastError;
}

} // namespace engine
