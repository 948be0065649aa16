#pragma once

#include <exception>
#include <string>

namespace engine::detail {

// The message of an exception for the log: what() or "unknown exception".
std::string ExceptionText(const std::exception_ptr& error);

}  // namespace engine::detail
