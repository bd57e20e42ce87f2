#pragma once

// SIGINT and SIGTERM ask the run to stop; the frame in progress ends first. Installing the
// handlers again is harmless.
namespace StopRequest {
void Install();
bool Requested();
}  // namespace StopRequest
