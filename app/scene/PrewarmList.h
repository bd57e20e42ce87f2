#pragma once

#include <vector>

#include "framework/pooling/PoolData.h"

struct GameContent;
class TemplateLibrary;

// What the pre-warmer fills before the first frame, so that no stage has to copy a template
// in play: bodies for the most places any stage has, and of each enemy model as many as the
// stage that uses that level most has enemies of it.
std::vector<PoolData> PrewarmList(const GameContent& content, const TemplateLibrary& templates);
