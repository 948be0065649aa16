/*
 * Converts the save time between a clock value and its stored text, and deletes the stored login
 * data. EncodeSaveTime and DecodeSaveTime mirror each other and share the masks below, so a change
 * to one needs the same change in the other.
 */
#include "online/auth/StoredSession.h"

#include <charconv>
#include <cstdint>

#include "engine/Preferences.h"

namespace Glimmets::StoredSession {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;

// Ticks from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochTicks = 621355968000000000;
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;
constexpr std::uint64_t kLocalKind = std::uint64_t{1} << 63;
// The top two bits, which tell what kind of time the value holds.
constexpr std::uint64_t kKindMask = ~kTicksMask;

}  // namespace

void Delete() {
    engine::PlayerPrefs::DeleteKey(kAuthValuesKey);
    engine::PlayerPrefs::DeleteKey(kUserInfoKey);
}

std::string EncodeSaveTime(std::chrono::system_clock::time_point utc) {
    auto ticks =
        std::chrono::duration_cast<Ticks>(utc.time_since_epoch()).count() + kUnixEpochTicks;
    // 1970-01-01 has 621355968000000000 ticks; with the top bit set, the signed text is
    // "-8602016068854775808".
    auto bits = (static_cast<std::uint64_t>(ticks) & kTicksMask) | kLocalKind;
    return std::to_string(static_cast<std::int64_t>(bits));
}

std::optional<std::chrono::system_clock::time_point> DecodeSaveTime(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [next, error] = std::from_chars(text.data(), end, value);
    // The whole text has to be the number: empty text, trailing characters and values beyond 64
    // bits are refused.
    if (error != std::errc() || next != end)
        return std::nullopt;
    auto bits = static_cast<std::uint64_t>(value);
    // Both kind bits are compared, so a value with bit 62 set is refused too.
    if ((bits & kKindMask) != kLocalKind)
        return std::nullopt;
    Ticks ticks(static_cast<std::int64_t>(bits & kTicksMask) - kUnixEpochTicks);
    // Outside the clock's range (about 1678 to 2262) it is no save time of this app.
    constexpr auto kLimit =
        std::chrono::duration_cast<Ticks>(std::chrono::system_clock::duration::max());
    if (ticks > kLimit || ticks < -kLimit)
        return std::nullopt;
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(ticks));
}

}  // namespace Glimmets::StoredSession
