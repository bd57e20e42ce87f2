#pragma once

#include "engine/core/Subject.h"

// The game's signal: a multicast stream of one payload type, or of none (Signal<>). It is the
// engine's reactive subject, whose header states the delivery rules; the hub's signals are
// never completed or disposed.
template <class... Payload>
using Signal = engine::Subject<Payload...>;
