#pragma once

#include <filesystem>

#include "game/content/ContentLoadResult.h"

// Loads and checks a content folder in one pass:
//   levels.json   the level catalogue        squad.json    the squad and the body
//   enemies.json  the enemy models           stages/NN-name.json  one stage each, in play order
//   music.json    the music per scene      services.json the analytics services' settings
// Every problem of every file is found and reported (a file that cannot be read or parsed is
// one problem, and the others are still checked), then the rules that span files run on the
// files that were sound. File names in the problems start with `folder` as given. Files and
// folders whose names start with "." are ignored in stages/.
ContentLoadResult LoadContent(const std::filesystem::path& folder);
