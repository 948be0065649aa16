#pragma once

#include <exception>
#include <functional>
#include <string>

namespace devserver::testing {

// The message of the Error that call throws, or "no error"; other exceptions pass through.
template <class Error = std::exception>
std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Error& e) {
        return e.what();
    }
    return "no error";
}

}  // namespace devserver::testing
