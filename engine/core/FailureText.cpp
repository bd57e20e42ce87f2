/*
 * Rethrows the held exception so that the catch clauses can tell its type; failure must not be
 * null.
 */
#include "engine/core/FailureText.h"

namespace engine {

std::string FailureText(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace engine
