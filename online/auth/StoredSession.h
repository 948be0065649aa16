#pragma once

#include <chrono>
#include <optional>
#include <string>

// The stored session in the preferences store: the login reply, the credentials and the time
// they were saved.
namespace Glimmets::StoredSession {

inline constexpr const char* kUserInfoKey = "userInfo";
inline constexpr const char* kAuthValuesKey = "authValues";
inline constexpr const char* kSaveTimeKey = "AuthSystemTimeSpan";

// Deletes the login reply and the credentials (the save time stays, as it means nothing alone).
void Delete();

// The save-time text of a UTC time: the signed 64-bit value whose low 62 bits are the 100 ns
// ticks since 0001-01-01 and whose top bits mark a local time (so the text is negative).
std::string EncodeSaveTime(std::chrono::system_clock::time_point utc);
// The UTC time of a save-time text; none when the text is not one.
std::optional<std::chrono::system_clock::time_point> DecodeSaveTime(const std::string& text);

}  // namespace Glimmets::StoredSession
