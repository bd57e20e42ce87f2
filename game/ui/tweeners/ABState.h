/*
 * Names the two ends a tweener moves between and reports.
 */
#pragma once

enum class ABState { AState = 0, BState = 1 };
