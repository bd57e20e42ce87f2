/*
 * Builds the game's content from a folder of JSON files, or the list of what is wrong with them.
 * LoadContent hands one ContentParts and one problem list to each loader in turn. A loader opens a
 * ContentFile on that list, reads a def through ReadDef and adds its own checks. It stores its
 * part only if nothing was reported since the opening, while stages are stored with flags instead.
 * No loader uses another's part, so a bad file does not hide the next one's problems.
 * CheckAcrossFiles runs after them all, and the parts become a GameContent only if the list is
 * still empty.
 */
#include "game/content/ContentLoader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <tuple>
#include <utility>

#include "engine/physics/RigidbodyConstraints.h"
#include "engine/ui/FontGlyphs.h"
#include "game/content/CatalogueFields.h"
#include "game/content/ContentParts.h"
#include "game/content/ContentRules.h"
#include "game/content/ContentText.h"
#include "game/content/EnemyFields.h"
#include "game/content/JsonFile.h"
#include "game/content/JsonPointer.h"
#include "game/content/ModelChecks.h"
#include "game/content/ModelScale.h"
#include "game/content/MusicChecks.h"
#include "game/content/MusicFields.h"
#include "game/content/ObstacleFields.h"
#include "game/content/ServicesFields.h"
#include "game/content/SoundChecks.h"
#include "game/content/SoundFields.h"
#include "game/content/SquadFields.h"
#include "game/content/StageChecks.h"
#include "game/content/StageFields.h"
#include "game/content/WorldLookFields.h"

namespace fs = std::filesystem;

namespace {

using Problems = std::vector<ContentProblem>;
using Type = engine::AnimatorParameterType;

// What the game's animators drive.
constexpr std::array<RequiredParameter, 2> kBodyParameters = {
    {{"speed", Type::Float}, {"fallen", Type::Trigger}}};
constexpr std::array<RequiredParameter, 2> kEnemyParameters = {
    {{"turnLeft", Type::Trigger}, {"turnRight", Type::Trigger}}};

// Gives nothing only when there is no JSON to read from. A def whose fields had problems still
// comes back, so that the caller can run its further checks too; HasProblems, not the optional,
// tells whether the def is sound.
template <class T>
std::optional<T> ReadDef(const std::string& path, ContentFile& file) {
  const std::optional<nlohmann::json> json = ReadJsonFile(path, file);
  if (!json) return std::nullopt;
  T def;
  Read(JsonValue{*json, "", file}, def);
  return def;
}

// For messages: 3 gives "levels 0 to 2". Zero is a case of its own because count - 1 would wrap
// round to the largest size_t.
std::string Levels(std::size_t count) {
  return count == 0 ? "no levels" : "levels 0 to " + std::to_string(count - 1);
}

void LoadCatalogue(ContentParts& parts, Problems& problems) {
  ContentFile file(parts.catalogueFile, problems);
  std::optional<CatalogueDef> catalogue = ReadDef<CatalogueDef>(parts.catalogueFile, file);
  if (!catalogue) return;
  const auto& levels = catalogue->levels;
  if (levels.empty()) file.Report("/levels", "the catalogue needs at least one level");
  for (std::size_t i = 0; i < levels.size(); ++i)
    if (levels[i].name.empty())
      file.Report(JsonPointer("/levels", i, "name"), "a level needs a name");
  const auto& excluded = catalogue->excludeFromRandomIndexes;
  // The cast turns a negative index into a huge one, so this one comparison refuses both ends of
  // the range.
  for (std::size_t k = 0; k < excluded.size(); ++k)
    if (std::size_t(excluded[k]) >= levels.size())
      file.Report(JsonPointer("/excludeFromRandomIndexes", k),
                  std::to_string(excluded[k]) + " is no level of the catalogue (it has " +
                      Levels(levels.size()) + ")");
  // A random pick leaves out the listed levels and, if asked, the one just played.
  if (catalogue->afterCompletion == CatalogueLooping::Random && !levels.empty()) {
    // Levels are marked rather than the list counted, so an index listed twice counts once.
    // Indexes out of range were reported above and must be skipped here, or they would write past
    // the end.
    std::vector<bool> isExcluded(levels.size(), false);
    for (const int i : excluded)
      if (std::size_t(i) < levels.size()) isExcluded[std::size_t(i)] = true;
    const auto pickable = std::size_t(std::count(isExcluded.begin(), isExcluded.end(), false));
    // Tries each level as the one just played. With 3 levels, 0 and 1 excluded and the previous
    // one left out, one level is pickable: after level 0 that is enough, as 0 was excluded anyway,
    // but after level 2 nothing remains and level 2 is reported.
    for (std::size_t previous = 0; previous < levels.size(); ++previous) {
      const bool previousLeftOut = catalogue->excludePreviousLevelFromRoll && !isExcluded[previous];
      if (pickable > (previousLeftOut ? 1u : 0u)) continue;
      file.Report("/excludeFromRandomIndexes",
                  "leaves no level to pick at random after level " + std::to_string(previous));
      // One such level is enough to report; the others would repeat the same place.
      break;
    }
  }
  if (!file.HasProblems()) parts.catalogue = std::move(catalogue);
}

// An effect with no colour would draw nothing; say so where it is written.
void CheckEffect(const EffectLookDef& effect, const std::string& pointer, ContentFile& file) {
  if (effect.colors.empty())
    file.Report(JsonPointer(pointer, "colors"), "needs at least one colour");
}

// A text the game shows must be one its fonts can draw: a missing glyph would be a box.
void CheckDrawable(const std::string& text, const std::string& pointer, ContentFile& file) {
  const std::optional<char32_t> missing = engine::FontGlyphs::FirstMissing(text);
  if (!missing) return;
  // Room for "U+", up to eight hex digits and the closing zero, 11 characters in all. Short codes
  // are padded to four digits: 0x394 becomes U+0394.
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*missing));
  file.Report(pointer, std::string("holds ") + code +
                           ", which the game's fonts do not draw (they hold U+0020-00FF and "
                           "the arrows, U+2190-21FF)");
}

void CheckTexts(const BodyTextsDef& texts, ContentFile& file) {
  // Each entry holds a text, its key in the file and whether it may be empty, which only recruit
  // may. A text without an entry here gets neither check.
  for (const auto& [text, key, mayBeEmpty] :
       {std::tuple{&texts.merge, "merge", false}, std::tuple{&texts.power, "power", false},
        std::tuple{&texts.speed, "speed", false}, std::tuple{&texts.recruit, "recruit", true},
        std::tuple{&texts.max, "max", false}, std::tuple{&texts.fever, "fever", false}}) {
    const std::string pointer = JsonPointer("/effects/texts", key);
    if (text->empty() && !mayBeEmpty)
      file.Report(pointer, "must not be empty: it is what the player reads");
    CheckDrawable(*text, pointer, file);
  }
}

// The file gives one figure and one collider for the whole squad and a look for each level; the
// body models are worked out from these. All checks come before the first use of the values, so
// the designer sees every problem in one run.
void LoadSquad(ContentParts& parts, Problems& problems) {
  ContentFile file(parts.squadFile, problems);
  std::optional<SquadFile> read = ReadDef<SquadFile>(parts.squadFile, file);
  if (!read) return;
  SquadDef& squad = read->squad;
  CheckFigure(read->figure, "/figure", file);
  CheckCollider(read->collider, "/collider", file);
  CheckAnimator(squad.animator, kBodyParameters, "/animator", file);
  // Equal speeds are refused as well.
  if (!(squad.maxSpeed > squad.startSpeed))
    file.Report("/maxSpeed", "must be above startSpeed (" + FormatNumber(squad.startSpeed) + ")");
  using C = engine::RigidbodyConstraints;
  // Both axes are needed, so lacking either one is reported, and lacking both is still one
  // problem.
  if (!HasAny(squad.rigidbody.constraints, C::FreezeRotationX) ||
      !HasAny(squad.rigidbody.constraints, C::FreezeRotationZ))
    file.Report("/rigidbody/constraints",
                "the body must stay upright: freeze its rotation about X and Z "
                "(\"FreezeRotationX\" and \"FreezeRotationZ\", or \"FreezeRotation\")");
  CheckEffect(squad.effects.levelUp, "/effects/levelUp", file);
  CheckEffect(squad.effects.feverBurst, "/effects/feverBurst", file);
  CheckEffect(squad.effects.feverStream, "/effects/feverStream", file);
  CheckTexts(squad.effects.texts, file);
  // Levels count from 0, so a maxLevel of 3 needs 4 models.
  if (read->models.size() < std::size_t(squad.maxLevel) + 1)
    file.Report("/models", "has " + Levels(read->models.size()) + ", but maxLevel is " +
                               std::to_string(squad.maxLevel) +
                               ": every level up to it needs a model");
  CheckLadder(read->models, "/models", file);
  if (file.HasProblems()) return;
  // A model's position in the list is its level, so the order of the looks must be kept. Each
  // takes the shared collider at its own look's scale.
  for (const LookDef& look : read->models)
    squad.models.push_back(
        {WithFigure(look, read->figure), Scaled(read->collider, ModelScale(look))});
  parts.squad = std::move(squad);
}

// Works like LoadSquad: what the file states once for all enemies is copied into a model for each
// look, then fitted to that look's scale.
void LoadEnemies(ContentParts& parts, Problems& problems) {
  ContentFile file(parts.enemiesFile, problems);
  std::optional<EnemiesFile> read = ReadDef<EnemiesFile>(parts.enemiesFile, file);
  if (!read) return;
  CheckFigure(read->figure, "/figure", file);
  CheckBones(read->bones, read->figure, "/bones", file);
  CheckHandLinks(read->figure, "/figure", file);
  CheckAnimator(read->animator, kEnemyParameters, "/animator", file);
  if (read->models.empty()) file.Report("/models", "needs at least the model of level 0");
  CheckLadder(read->models, "/models", file);
  if (file.HasProblems()) return;
  std::vector<EnemyModelDef> models;
  for (const LookDef& look : read->models) {
    EnemyModelDef model{WithFigure(look, read->figure),
                        read->animator,
                        read->bones,
                        read->delayBeforeFall,
                        read->powerOfFall,
                        read->reach,
                        read->settleAfter};
    // Scales this model's own copy of the bones. Scaling read->bones would pile each level's scale
    // on top of those before it.
    for (BoneDef& bone : model.bones) bone.collider = Scaled(bone.collider, ModelScale(look));
    // Reach follows the model's height: an armLength of 0.5 at a y scale of 2 becomes 1.
    model.reach.armLength *= ModelScale(look).y;
    models.push_back(std::move(model));
  }
  parts.enemyModels = std::move(models);
}

void LoadObstacles(ContentParts& parts, Problems& problems) {
  ContentFile file(parts.obstaclesFile, problems);
  std::optional<ObstaclesDef> obstacles = ReadDef<ObstaclesDef>(parts.obstaclesFile, file);
  if (!obstacles) return;
  // An empty label gets the one report that it is empty; only a label with text goes on to the
  // font check.
  for (const auto& [gate, pointer] : {std::pair{&obstacles->powerGate, "/powerGate"},
                                      std::pair{&obstacles->speedGate, "/speedGate"}})
    if (gate->label.empty())
      file.Report(JsonPointer(pointer, "label"), "a gate must say what it gives");
    else
      CheckDrawable(gate->label, JsonPointer(pointer, "label"), file);
  CheckEffect(obstacles->joints.breakEffect, "/joints/breakEffect", file);
  CheckEffect(obstacles->joints.breakFlash, "/joints/breakFlash", file);
  if (!file.HasProblems()) parts.obstacles = std::move(obstacles);
}

void LoadServices(ContentParts& parts, Problems& problems) {
  ContentFile file(parts.servicesFile, problems);
  std::optional<ServicesDef> services = ReadDef<ServicesDef>(parts.servicesFile, file);
  if (!services) return;
  // Said without the value: the key is a secret, and problems are printed.
  if (services->attribution.developerKey.empty())
    file.Report("/attribution/developerKey",
                "the attribution service cannot start without the application's developer key");
  if (!file.HasProblems()) parts.services = std::move(services);
}

// A file whose def has checks of its own beyond its fields: read, checked, kept when clean.
template <class Def>
void LoadChecked(const std::string& path, std::optional<Def>& part,
                 void (*check)(const Def&, ContentFile&), Problems& problems) {
  ContentFile file(path, problems);
  std::optional<Def> def = ReadDef<Def>(path, file);
  if (!def) return;
  check(*def, file);
  // With a problem, `part` stays as it was, and the report already in the list keeps LoadContent
  // from reaching for it.
  if (!file.HasProblems()) part = std::move(def);
}

void LoadLook(ContentParts& parts, Problems& problems) {
  ContentFile file(parts.lookFile, problems);
  std::optional<WorldLookDef> look = ReadDef<WorldLookDef>(parts.lookFile, file);
  if (!look) return;
  // Compares the length with a small bound rather than with zero, so a vector too short to give a
  // dependable direction is refused too.
  if (glm::length(look->light.direction) < 1e-6f)
    file.Report("/light/direction", "a light needs a direction: [0, 0, 0] points nowhere");
  if (!(look->fog.end > look->fog.start))
    file.Report("/fog/end", "must lie beyond fog.start (" + FormatNumber(look->fog.start) + ")");
  // A power of two shares no bit with the number below it: 512 & 511 is 0, while 300 & 299 is 296
  // and gets reported.
  if (const int size = look->shadows.mapSize; size >= 256 && size <= 4096 && (size & (size - 1)))
    file.Report("/shadows/mapSize", "must be a power of two (256, 512, 1024, 2048 or 4096), not " +
                                        std::to_string(size));
  if (!file.HasProblems()) parts.look = std::move(look);
}

// "NN-name.json": the number (up to six digits) gives the play order, the name (letters,
// digits, "-" and "_") is the level's name.
struct StageFileName {
  // From 0 to 999999, as the parser takes six digits at most.
  int number = 0;
  std::string name;
};

// Splits at the first dash, so the name may hold more of them. For "03-bridge.json" the dash is at
// 2 and the name is the 14 - 2 - 1 - 5 = 6 characters after it, "bridge", with number 3.
std::optional<StageFileName> ParseStageFileName(const std::string& file) {
  constexpr std::string_view kExtension = ".json";
  const std::size_t dash = file.find('-');
  // These tests must come before the substr below: they make sure there is a dash and at least one
  // character between it and the extension, so the length cannot wrap below zero.
  if (dash == 0 || dash == std::string::npos || file.size() <= dash + 1 + kExtension.size() ||
      !file.ends_with(kExtension) || dash > 6)
    return std::nullopt;
  // The cast matters for bytes outside ASCII: where char is signed they are negative, and isdigit
  // and isalnum are undefined for such values.
  const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  const auto isNameChar = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '_';
  };
  const std::string name = file.substr(dash + 1, file.size() - dash - 1 - kExtension.size());
  if (!std::all_of(file.begin(), file.begin() + std::ptrdiff_t(dash), isDigit) ||
      !std::all_of(name.begin(), name.end(), isNameChar))
    return std::nullopt;
  // stoi cannot throw here: the text is one to six digits, which fits an int.
  return StageFileName{std::stoi(file.substr(0, dash)), name};
}

// Expects source.file and source.stage.name to be set. If the file cannot be read, the source
// keeps that name with `read` and `clean` false, so the rules that compare names still have it.
void LoadStage(StageSource& source, Problems& problems) {
  ContentFile file(source.file, problems);
  std::optional<StageDef> stage = ReadDef<StageDef>(source.file, file);
  if (!stage) return;
  // The name comes from the file name, and it has to be carried over before the whole stage is
  // replaced below.
  stage->name = std::move(source.stage.name);
  // A row that lists no joints gets those NeighbourJoints makes from its enemies. This comes
  // before CheckStage so that the check sees the joints the game will use.
  for (RowDef& row : stage->rows)
    if (row.joints.empty()) row.joints = NeighbourJoints(row.enemies);
  CheckStage(*stage, file);
  // Stored even with problems: CheckAcrossFiles looks at enemy levels wherever `read` is set, and
  // keeps the rules that need a sound stage for `clean` ones.
  source.stage = std::move(*stage);
  source.read = true;
  source.clean = !file.HasProblems();
}

// Collects the stage files, puts them in play order, checks numbers and names against each other,
// and loads each one. A bad number or name does not stop a stage from being loaded and checked.
void LoadStages(const fs::path& folder, ContentParts& parts, Problems& problems) {
  ContentFile folderFile(parts.stagesFolder, problems);
  std::error_code error;
  // Leaves stages empty and stagesNumbered false, so the catalogue is not also compared with
  // stages that are not there.
  if (!fs::is_directory(folder, error)) return folderFile.Report("", "the folder is missing");

  struct Entry {
    StageFileName name;
    std::string file;
  };
  std::vector<Entry> entries;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string leaf = entry.path().filename().string();
    if (leaf.starts_with(".")) continue;
    const std::optional<StageFileName> name = ParseStageFileName(leaf);
    // A stage's name on something else than a file is read, and refused, as the stage.
    if (!name)
      ContentFile((folder / leaf).string(), problems)
          .Report("",
                  "is not a stage file: stage files are named NN-name.json, "
                  "e.g. 03-bridge.json");
    else
      entries.push_back({*name, (folder / leaf).string()});
  }
  if (error) folderFile.Report("", "cannot be listed: " + error.message());
  // A directory is listed in no set order. Sorting by number gives the play order, and the path
  // settles ties so that twins are reported the same way each time.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    return std::tie(a.name.number, a.file) < std::tie(b.name.number, b.file);
  });
  if (entries.empty())
    folderFile.Report("", "holds no stage file (stage files are named NN-name.json)");

  parts.stagesNumbered = !entries.empty();
  std::map<std::string, std::size_t> firstNamed;  // each name's first entry
  // The number the next file should have. Files numbered 0, 1, 1 and 4 give two problems: the
  // second 1 is below 2, so it is a twin, and 4 is above 2, so stages 2 to 3 are missing.
  int expected = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Entry& entry = entries[i];
    // Since the entries are sorted, a number below `expected` equals that of the entry just
    // before. This cannot happen at i = 0, where `expected` is 0, so entries[i - 1] exists.
    if (entry.name.number < expected) {
      ContentFile(entry.file, problems)
          .Report("",
                  "has the same number as " + entries[i - 1].file + ": each stage needs its own");
      parts.stagesNumbered = false;
    }
    if (expected < entry.name.number) {
      const int lastMissing = entry.name.number - 1;
      folderFile.Report("", (expected == lastMissing
                                 ? "has no stage " + FormatStageNumber(std::size_t(expected))
                                 : "has no stages " + FormatStageNumber(std::size_t(expected)) +
                                       " to " + FormatStageNumber(std::size_t(lastMissing))) +
                                ": stage files are numbered from 00 without gaps");
      parts.stagesNumbered = false;
    }
    expected = std::max(expected, entry.name.number + 1);
    // try_emplace leaves an existing entry alone, so a third file of the same name is also told of
    // the first.
    if (const auto [first, added] = firstNamed.try_emplace(entry.name.name, i); !added)
      ContentFile(entry.file, problems)
          .Report("", "has the name of " + entries[first->second].file +
                          ": stage names are the levels' names and must differ");
    StageSource& source = parts.stages.emplace_back();
    source.file = entry.file;
    source.stage.name = entry.name.name;
    // LoadStage opens its own ContentFile, so the number and name problems reported above do not
    // count against the stage's `clean`.
    LoadStage(source, problems);
  }
}

}  // namespace

ContentLoadResult LoadContent(const fs::path& folder) {
  Problems problems;
  std::error_code error;
  // The error_code overloads keep a file system failure from throwing; it ends up as a problem
  // like the others.
  if (!fs::is_directory(folder, error)) {
    const bool there = fs::exists(folder, error);
    problems.push_back({folder.string(), "", there ? "is not a folder" : "no such folder"});
    return ContentLoadResult(std::move(problems));
  }
  ContentParts parts;
  parts.catalogueFile = (folder / "levels.json").string();
  parts.squadFile = (folder / "squad.json").string();
  parts.enemiesFile = (folder / "enemies.json").string();
  parts.obstaclesFile = (folder / "obstacles.json").string();
  parts.stagesFolder = (folder / "stages").string();
  parts.servicesFile = (folder / "services.json").string();
  parts.musicFile = (folder / "music.json").string();
  parts.soundsFile = (folder / "sounds.json").string();
  parts.lookFile = (folder / "look.json").string();
  LoadCatalogue(parts, problems);
  LoadSquad(parts, problems);
  LoadEnemies(parts, problems);
  LoadObstacles(parts, problems);
  LoadServices(parts, problems);
  LoadChecked(parts.musicFile, parts.music, CheckMusic, problems);
  LoadChecked(parts.soundsFile, parts.sounds, CheckSounds, problems);
  LoadLook(parts, problems);
  LoadStages(folder / "stages", parts, problems);
  // Has to follow all the loaders, because it decides which rules to run by which parts they
  // filled in.
  CheckAcrossFiles(parts, problems);
  // Problems that span files were added last; sorting by file puts them beside that file's own,
  // and a stable sort keeps the order within each file.
  if (!problems.empty()) {
    // Each file's problems together, in the order they were found.
    std::stable_sort(
        problems.begin(), problems.end(),
        [](const ContentProblem& a, const ContentProblem& b) { return a.file < b.file; });
    return ContentLoadResult(std::move(problems));
  }

  // Every part is dereferenced without a test. This relies on each loader reporting a problem
  // whenever it leaves its part empty, so an empty list means all are there. A new loader must
  // keep to that rule.
  GameContent content{std::move(*parts.catalogue),
                      std::move(*parts.squad),
                      std::move(*parts.enemyModels),
                      {},
                      std::move(*parts.obstacles)};
  content.services = std::move(*parts.services);
  content.music = std::move(*parts.music);
  content.sounds = std::move(*parts.sounds);
  content.look = std::move(*parts.look);
  // parts.stages is already in play order, so a stage's index here is its number.
  for (StageSource& source : parts.stages) content.stages.push_back(std::move(source.stage));
  return ContentLoadResult(std::move(content));
}
