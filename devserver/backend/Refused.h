#pragma once

#include <stdexcept>

namespace devserver {

// A request the backend refuses, with the HTTP status it answers.
class Refused : public std::runtime_error {
public:
    Refused(int status, const std::string& reason) : std::runtime_error(reason), status_(status) {}
    int Status() const { return status_; }

private:
    int status_;
};

inline constexpr int kBadRequest = 400;
inline constexpr int kUnauthorized = 401;
inline constexpr int kNotFound = 404;
inline constexpr int kConflict = 409;
inline constexpr int kTooManyRequests = 429;
inline constexpr int kServiceUnavailable = 503;

}  // namespace devserver
