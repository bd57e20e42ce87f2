#pragma once

#include <exception>
#include <string>

namespace engine {

// The message a log line gives for a failure: what() of a std::exception, "unknown exception"
// for anything else thrown.
std::string FailureText(const std::exception_ptr& failure);

// The same for the exception being handled; call it only inside a catch block.
inline std::string CurrentFailureText() { return FailureText(std::current_exception()); }

}  // namespace engine
