#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

// Splits a TCP byte stream into messages ended by one TAB (0x09).
class TabFramer {
public:
    static constexpr std::size_t kMaxMessageBytes = 1 << 20;

    // Adds received bytes and appends every message they complete, without its TAB. False when
    // more than Limit() bytes are waiting without a TAB: the stream is then broken.
    bool Feed(std::string_view bytes, std::vector<std::string>& messages);
    std::size_t Limit() const { return limit_; }
    void SetLimit(std::size_t bytes) { limit_ = bytes; }

private:
    std::string pending_;
    std::size_t limit_ = kMaxMessageBytes;
};

}  // namespace devserver
