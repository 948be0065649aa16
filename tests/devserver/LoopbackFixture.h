#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <spdlog/sinks/base_sink.h>

#include "devserver/DevServer.h"
#include "devserver/testing/LoopbackClient.h"
#include "online/protocol/GameModeType.h"

namespace devserver {

// Keeps every log line for the test to look at.
class CapturingSink : public spdlog::sinks::base_sink<std::mutex> {
public:
    bool Contains(const std::string& text) {
        std::lock_guard lock(mutex_);
        for (const auto& line : lines_)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }

protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        lines_.emplace_back(message.payload.begin(), message.payload.end());
    }
    void flush_() override {}

private:
    std::vector<std::string> lines_;
};

// A devserver on free loopback ports with short waits, and players for it.
class LoopbackFixture : public ::testing::Test {
protected:
    using Client = testing::LoopbackClient;

    LoopbackFixture() : sink_(std::make_shared<CapturingSink>()) { Serve(); }

    // Replaces the server by one with these faults and keep-alive interval.
    void Serve(const Faults& faults = {},
               std::chrono::milliseconds keepAliveInterval = std::chrono::seconds(1)) {
        server_.reset();
        Settings settings;
        settings.httpPort = settings.tcpPort = settings.udpPort = 0;
        settings.seed = 11;
        settings.timings.fillSeconds = 0.2;
        settings.timings.beginBoundSeconds = 0;
        settings.timings.roundSeconds = 30;
        settings.faults = faults;
        settings.keepAliveInterval = keepAliveInterval;
        settings.connectionLimits = limits_;
        settings.logger = std::make_shared<spdlog::logger>("test", sink_);
        server_ = std::make_unique<DevServer>(std::move(settings));
        server_->Start();
    }

    std::unique_ptr<Client> SignedUp(const std::string& name) {
        auto client = std::make_unique<Client>(server_->GetPorts());
        client->SignUp(name);
        return client;
    }
    // Signs up, gets a room of the mode, connects, authorises, joins and readies.
    std::unique_ptr<Client> Player(const std::string& name, Glimmets::GameModeType mode) {
        auto client = SignedUp(name);
        room_ = client->StartBattle(static_cast<int>(mode));
        client->Connect();
        EXPECT_EQ(client->Authorize(), 0);
        EXPECT_TRUE(client->JoinAndReady(room_));
        return client;
    }

    std::shared_ptr<CapturingSink> sink_;
    ConnectionLimits limits_;  // of the next Serve()
    std::unique_ptr<DevServer> server_;
    int room_ = 0;  // of the latest player
};

}  // namespace devserver
