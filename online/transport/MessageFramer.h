#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace Glimmets {

// Cuts a TCP byte stream into messages, each ended by one TAB (0x09).
class MessageFramer {
public:
    // A message may not grow beyond this without its TAB.
    static constexpr std::size_t kMaxMessageBytes = 1 << 20;

    // Hands every message completed by the bytes to onMessage, in order, without its TAB; keeps
    // the rest for the next call. False (and nothing kept) when a message outgrows the limit.
    bool Feed(std::string_view bytes, const std::function<void(std::string&&)>& onMessage);
    void Clear() { pending_.clear(); }
    const std::string& pending() const { return pending_; }

private:
    std::string pending_;
};

}  // namespace Glimmets
