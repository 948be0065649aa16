// Datagram forwarding of the local battle server: full rooms of players each sending user-info
// datagrams at 20 per second; reports the share of one core the server's threads use. The
// players' UDP sockets are read in batches by the driving thread, as remote players would take
// them off the wire, so the server is not charged for waking a hundred reader threads.
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <time.h>
#include <unistd.h>

#include <spdlog/sinks/null_sink.h>
#include <array>
#include <asio/ip/udp.hpp>
#include <fstream>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "content/paths/ContentFolder.h"
#include "devserver/DevServer.h"
#include "devserver/testing/LoopbackClient.h"
#include "online/protocol/Datagrams.h"
#include "online/protocol/GameModeType.h"

namespace {

using namespace std::chrono_literals;
using devserver::testing::LoopbackClient;

// Measures how much CPU time the battle server's threads spend passing user-info datagrams round
// full rooms, and beside it the bare cost of as many loopback sends. The first benchmark runs a
// server inside this process, finds its threads by comparing thread lists before and after the
// start, fills the rooms, then sends and drains from one driving thread on a fixed tick. CPU time
// is sampled per thread around the load, which keeps the driver's own work out of the figure. The
// second does all its work on one thread and subtracts the time spent draining.
constexpr int kRooms = 10;
constexpr int kPlayersPerRoom = 10;
constexpr int kDatagramsPerSecond = 20;
constexpr auto kLoad = 5s;
constexpr int kMode = static_cast<int>(Glimmets::GameModeType::Deathmatch);

std::set<int> ThreadsOfThisProcess() {
    std::set<int> threads;
    if (DIR* tasks = opendir("/proc/self/task")) {
        // Names starting with a dot are the directory's own links; the rest are thread ids. The
        // set stays empty if the directory cannot be opened.
        while (dirent* entry = readdir(tasks))
            if (entry->d_name[0] != '.')
                threads.insert(std::atoi(entry->d_name));
        closedir(tasks);
    }
    return threads;
}

// Nanoseconds a thread of this process has run, from the scheduler's statistics.
double CpuNanoseconds(int thread) {
    std::ifstream stat("/proc/self/task/" + std::to_string(thread) + "/schedstat");
    // Stays 0 if the file cannot be read, as for a thread that has ended.
    double running = 0;
    stat >> running;
    return running;
}

// Two such sums can be subtracted only if the same threads are alive for both, since an ended
// thread adds 0.
double CpuNanoseconds(const std::set<int>& threads) {
    double total = 0;
    for (int thread : threads)
        total += CpuNanoseconds(thread);
    return total;
}

void FullRoomsForwarding(benchmark::State& state) {
    devserver::Settings settings;
    settings.httpPort = settings.tcpPort = settings.udpPort = 0;
    settings.timings.fillSeconds = 600;    // rooms start when full
    settings.timings.roundSeconds = 3600;  // and run through the measurement
    settings.timings.presenceSilenceSeconds = 3600;
    settings.logger =
        std::make_shared<spdlog::logger>("bench", std::make_shared<spdlog::sinks::null_sink_mt>());
    settings.content = devserver::LoadContent(Glimmets::Content::ContentFolder::Source());
    // A room starts when full, so the mode's player count must equal the number of clients sent to
    // each room.
    for (auto& mode : settings.content->modes)
        if (mode.GameModeType == kMode)
            mode.TotalPlayerCount = kPlayersPerRoom;

    // Taken before the server exists and compared right after Start(), before any client is
    // created, so threads the clients may bring are not charged to the server.
    auto before = ThreadsOfThisProcess();
    devserver::DevServer server(std::move(settings));
    server.Start();
    std::set<int> serverThreads;
    for (int thread : ThreadsOfThisProcess())
        if (!before.count(thread))
            serverThreads.insert(thread);

    std::vector<std::unique_ptr<LoopbackClient>> players;
    std::vector<int> rooms;
    for (int i = 0; i < kRooms * kPlayersPerRoom; ++i) {
        auto player = std::make_unique<LoopbackClient>(server.GetPorts());
        player->SignUp("player" + std::to_string(i));
        // Stored before the join below reads it back; rooms[i] stays paired with players[i].
        rooms.push_back(player->StartBattle(kMode));
        player->Connect();
        if (player->Authorize() != 0 || !player->JoinAndReady(rooms.back()))
            return state.SkipWithError("a player could not join");
        players.push_back(std::move(player));
    }
    asio::io_context io;
    std::vector<asio::ip::udp::socket> sockets;
    asio::ip::udp::endpoint battleServer(asio::ip::make_address("127.0.0.1"),
                                         server.GetPorts().udp);
    std::vector<Glimmets::Datagrams::Bytes> datagrams;
    // A separate pass, because a room needs its tenth player to start: waiting in the loop above
    // would block the very thread that has yet to create the others.
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (!players[i]->WaitFor("start", 5s))
            return state.SkipWithError("a room did not start");
        auto& socket = sockets.emplace_back(
            io, asio::ip::udp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
        // Lets drain() stop at an empty queue instead of waiting for the next datagram.
        socket.non_blocking(true);
        socket.send_to(asio::buffer(Glimmets::Datagrams::Encode(
                           Glimmets::UdpHello{players[i]->UserId(), rooms[i]})),
                       battleServer);
        Glimmets::UserInfoCommand info;
        info.u = players[i]->UserId();
        info.r = rooms[i];
        info.isMoving = true;
        // Encoded once here; the load loop resends the same bytes on every tick.
        datagrams.push_back(Glimmets::Datagrams::Encode(info));
    }
    // Nothing confirms a hello, so a fixed pause gives the server time to take them in before the
    // load begins.
    std::this_thread::sleep_for(200ms);
    std::array<std::uint8_t, 64> sink{};
    auto drain = [&] {
        std::size_t taken = 0;
        for (auto& socket : sockets) {
            asio::error_code none;
            // An empty queue sets the error code and ends the loop for this socket.
            while (socket.receive(asio::buffer(sink), 0, none) > 0 && !none)
                ++taken;
        }
        return taken;
    };
    const auto period = std::chrono::microseconds(1000000 / kDatagramsPerSecond);
    std::size_t received = 0;
    double cpu = 0, seconds = 0;
    for (auto _ : state) {
        // Throws away what arrived during setup, so it is not counted as forwarded load.
        drain();
        double cpuBefore = CpuNanoseconds(serverThreads);
        auto start = std::chrono::steady_clock::now();
        auto next = start;
        // At 20 per second the period is 50 ms, so five seconds make 100 ticks. Sleeping until an
        // absolute time keeps the count the same when one tick runs late.
        while (next - start < kLoad) {
            for (std::size_t i = 0; i < sockets.size(); ++i) {
                // With an error code a failed send is dropped instead of throwing.
                asio::error_code full;
                sockets[i].send_to(asio::buffer(datagrams[i]), battleServer, 0, full);
            }
            received += drain();
            next += period;
            std::this_thread::sleep_until(next);
        }
        // Time for the last forwards to arrive. It is part of the measured seconds, so the span is
        // about 5.1 s.
        std::this_thread::sleep_for(100ms);
        received += drain();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu = CpuNanoseconds(serverThreads) - cpuBefore;
    }
    double sent = static_cast<double>(players.size()) * kDatagramsPerSecond;
    // Nanoseconds to seconds to a share of one core: 0.51 s of CPU over 5.1 s gives 10.
    state.counters["server_core_percent"] = 100 * cpu / 1e9 / seconds;
    state.counters["datagrams_in_per_s"] = sent;
    // Worked out, not measured: 100 players at 20 give 2000 in, and nine receivers for each give
    // 18000 out. The next counter is measured; with no loss it is 900 datagrams over about 5.1 s,
    // or 176.
    state.counters["forwarded_per_s"] = sent * (kPlayersPerRoom - 1);
    state.counters["received_per_player_per_s"] =
        static_cast<double>(received) / seconds / static_cast<double>(sockets.size());
    server.Stop();
}

// The floor under that figure: the same sends from one bare socket, with nothing else done.
void LoopbackSendsAlone(benchmark::State& state) {
    asio::io_context io;
    auto loopback = asio::ip::make_address("127.0.0.1");
    asio::ip::udp::socket sender(io, asio::ip::udp::endpoint(loopback, 0));
    std::vector<asio::ip::udp::socket> receivers;
    std::vector<asio::ip::udp::endpoint> addresses;
    for (int i = 0; i < kRooms * kPlayersPerRoom; ++i) {
        receivers.emplace_back(io, asio::ip::udp::endpoint(loopback, 0));
        receivers.back().non_blocking(true);
        addresses.push_back(receivers.back().local_endpoint());
    }
    std::array<std::uint8_t, 36> datagram{'u', 'i'};
    std::array<std::uint8_t, 64> sink{};
    const auto period = std::chrono::microseconds(1000000 / kDatagramsPerSecond);
    double cpu = 0, seconds = 0;
    for (auto _ : state) {
        timespec before{}, after{};
        // This clock counts only the calling thread's CPU time, so the sleeps between ticks add
        // nothing.
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &before);
        double drained = 0;
        auto start = std::chrono::steady_clock::now();
        for (auto next = start; next - start < kLoad; next += period) {
            // 900 sends per tick, nine to each of the 100 receivers, which matches the 18000 per
            // second of the server's case.
            for (int i = 0; i < kRooms * kPlayersPerRoom * (kPlayersPerRoom - 1); ++i) {
                asio::error_code full;
                sender.send_to(asio::buffer(datagram), addresses[i % addresses.size()], 0, full);
            }
            timespec drainStart{}, drainEnd{};
            // Draining is needed to keep the receive queues from filling, but is timed apart and
            // taken off the total below.
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &drainStart);
            for (auto& receiver : receivers) {
                asio::error_code none;
                while (receiver.receive(asio::buffer(sink), 0, none) > 0 && !none) {
                }
            }
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &drainEnd);
            drained += (drainEnd.tv_sec - drainStart.tv_sec) * 1e9 +
                       (drainEnd.tv_nsec - drainStart.tv_nsec);
            // The loop header advances next only after this sleep, hence the added period.
            std::this_thread::sleep_until(next + period);
        }
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &after);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu = (after.tv_sec - before.tv_sec) * 1e9 + (after.tv_nsec - before.tv_nsec) - drained;
    }
    state.counters["sender_core_percent"] = 100 * cpu / 1e9 / seconds;
    state.counters["sent_per_s"] =
        kRooms * kPlayersPerRoom * (kPlayersPerRoom - 1) * kDatagramsPerSecond;
}

// One iteration already lasts over five seconds, and the counters describe a single pass. Real
// time is reported because the driving thread mostly sleeps.
BENCHMARK(FullRoomsForwarding)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LoopbackSendsAlone)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
