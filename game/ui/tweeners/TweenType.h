#pragma once

// How a two-state tweener's value moves; 2 to 4 are unused.
enum class TweenType { MoveTowards = 0, Lerp = 1, InOutBack = 5, CustomCurve = 6 };
