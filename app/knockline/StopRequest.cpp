/*
 * Turns SIGINT and SIGTERM into a flag that the run can poll between frames.
 */
#include "app/knockline/StopRequest.h"

#include <csignal>

namespace {

// A signal handler may write this type without undefined behaviour, so the handler sets it and
// does nothing else.
volatile std::sig_atomic_t stopRequested = 0;

extern "C" void RequestStop(int) { stopRequested = 1; }

}  // namespace

namespace StopRequest {

void Install() {
  struct sigaction action {};
  action.sa_handler = RequestStop;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool Requested() { return stopRequested != 0; }

}  // namespace StopRequest
