/*
 * Breaks copies of the shipped content in known ways and checks that loading refuses them with
 * exact messages. Both suites take the same path: copy the content folder, change files in the
 * copy, load it, and compare the problems as text. The first suite compares the whole list, so a
 * missing, extra or reordered problem fails it; the second only looks for one message among those
 * reported. New cases are added as table entries, and the test bodies stay as they are.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/content/ContentLoader.h"
#include "tests/game/content/ContentCopy.h"
#include "tests/game/content/ParserReason.h"

namespace {

using Json = nlohmann::json;

// One problem as the check should word it; the file relative to the content folder. A file
// the JSON library refuses has kParsersReason as its reason: the library's words, not ours.
const std::string kParsersReason = "{the JSON library's reason}";

// The place is a line and column for a syntax error, a JSON pointer for a bad value, and empty
// when the problem concerns the file as a whole. The reason may hold {dir}, which the test
// replaces with the copy's folder.
struct Expected {
  std::string file;
  std::string place;
  std::string reason;
};

// Each case breaks a copy of the shipped content and lists every problem the check must
// report, and nothing else: one message per problem, naming the file and the place.
struct BrokenCase {
  std::string name;
  std::function<void(const ContentCopy&)> breakIt;
  // Listed in the order of the report, since the lists are compared element by element. Problems
  // found while reading a file, such as ranges and unknown keys, come before those that need
  // several values compared.
  std::vector<Expected> problems;
};
// GoogleTest finds this by the argument's namespace and prints the case's name in failures;
// without it the struct would be shown as raw bytes.
void PrintTo(const BrokenCase& broken, std::ostream* out) { *out << broken.name; }

const std::string kBridge = "stages/03-the-bridge.json";

// The entries copy kBridge and kParsersReason while the table is built. Globals of one source file
// are initialised from top to bottom, so both strings must stay above it.
const std::vector<BrokenCase> kCases = {
    {"SyntaxErrorAtItsLineAndColumn",
     [](const ContentCopy& c) {
       // The comma after "first-steps" is left out. The parser notices at the next string, and
       // column 45 is the closing quote of "completionReward", the last character it had read.
       c.Write("levels.json",
               "{\n  \"levels\": [\n    {\"name\": \"first-steps\" \"completionReward\": 50}\n"
               "  ]\n}\n");
     },
     {{"levels.json", "line 3, column 45", kParsersReason}}},
    {"WrongType",
     [](const ContentCopy& c) { c.Edit("squad.json", [](Json& j) { j["maxLevel"] = "six"; }); },
     {{"squad.json", "/maxLevel", "expected a whole number, found the string \"six\""}}},
    {"UnknownKey",
     [](const ContentCopy& c) {
       // The misspelt key is added beside the real length, so the only problem is the unknown key
       // and not a missing one as well.
       c.Edit("stages/04-power-up.json", [](Json& j) { j["track"]["lenght"] = 300; });
     },
     {{"stages/04-power-up.json", "/track/lenght",
       "unknown key (the keys here are: length, width)"}}},
    {"KeyWrittenTwice",
     [](const ContentCopy& c) {
       // A Json object cannot hold a key twice, so the second track is put into the text. dump(2)
       // begins with a brace and a line break; position 1 lies between them, and the inserted text
       // ends in a comma to lead into the keys that follow.
       c.Write("stages/02-side-step.json",
               c.Json("stages/02-side-step.json")
                   .dump(2)
                   .insert(1, "\n  \"track\": {\"length\": 1, \"width\": 1},"));
     },
     {{"stages/02-side-step.json", "/track",
       "this key is written twice in the object; only one can count"}}},
    {"RequiredKeyMissing",
     [](const ContentCopy& c) {
       // The place names the key that should be there, although the file has nothing at that
       // pointer.
       c.Edit(kBridge, [](Json& j) { j["rows"][1]["enemies"][2].erase("x"); });
     },
     {{kBridge, "/rows/1/enemies/2/x", "missing; this key is required"}}},
    {"MissingFile",
     [](const ContentCopy& c) { c.Remove("enemies.json"); },
     {{"enemies.json", "", "the file is missing"}}},
    // What is no file must neither hang the check (a FIFO) nor fill the memory (a device).
    {"FilesThatAreNotRegularOrTooLarge",
     [](const ContentCopy& c) {
       c.Remove("services.json");
       // Reading /dev/zero never comes to an end, so the loader has to look at the type of the
       // file before it reads. The original is removed first because a link cannot be made over an
       // existing name.
       std::filesystem::create_symlink("/dev/zero", c.Folder() / "services.json");
       for (const std::string& fifo : {std::string("music.json"), kBridge}) {
         c.Remove(fifo);
         // Opening a FIFO to read waits for a writer, and none ever comes here. A failed ASSERT_EQ
         // leaves only this lambda, not the test that called it.
         ASSERT_EQ(::mkfifo((c.Folder() / fifo).c_str(), 0600), 0);
       }
       // 17 << 20 bytes are 17 MiB, one more than the limit. The file grows without any content
       // being written by the test.
       std::filesystem::resize_file(c.Folder() / "look.json", std::uintmax_t{17} << 20);
     },
     {{"look.json", "", "17 MiB is more than a content file may hold (16 MiB)"},
      {"music.json", "", "not a regular file (a FIFO)"},
      {"services.json", "", "not a regular file (a character device)"},
      {kBridge, "", "not a regular file (a FIFO)"}}},
    // A crowd on one spot is a problem per enemy, named after the first one there, not one
    // per pair: pairs grow with the square of the crowd.
    {"EnemiesOnOneSpot",
     [](const ContentCopy& c) {
       c.Edit(kBridge, [](Json& j) {
         // Three enemies on one spot make three pairs (0-1, 0-2 and 1-2) but only two problems,
         // both naming enemy 0.
         for (int e : {1, 2}) j["rows"][0]["enemies"][e]["x"] = j["rows"][0]["enemies"][0]["x"];
       });
     },
     {{kBridge, "/rows/0/enemies/1/x", "stands on enemy 0's spot"},
      {kBridge, "/rows/0/enemies/2/x", "stands on enemy 0's spot"}}},
    // A track size out of its range is one problem, not one more for everything on the track.
    {"TrackLongerThanARunCanGo",
     [](const ContentCopy& c) {
       c.Edit("stages/02-side-step.json", [](Json& j) { j["track"]["length"] = 1e30; });
     },
     {{"stages/02-side-step.json", "/track/length",
       "must be from 10 to 5000 (a run at the start speed takes minutes to the end), not "
       "1e+30"}}},
    {"EnemyLevelWithoutAModel",
     [](const ContentCopy& c) {
       // Level 30 lies within the 0 to 63 that a level may have, so it passes the range check and
       // is refused only against the list of models.
       c.Edit(kBridge, [](Json& j) { j["rows"][2]["enemies"][1]["level"] = 30; });
     },
     {{kBridge, "/rows/2/enemies/1/level",
       "no enemy model for level 30 (models exist for levels 0 to 22)"}}},
    {"TooFewStagesThatAreNotTutorials",
     [](const ContentCopy& c) {
       // Marking these five leaves a single stage for random draws, one short of the two needed.
       // The first and the last stage do not count towards them.
       for (const char* stage :
            {"33-the-citadel", "34-last-light", "35-the-crown", "37-over-the-top", "38-skyline"})
         c.Edit(std::string("stages/") + stage + ".json", [](Json& j) { j["isTutorial"] = true; });
     },
     {{"stages", "",
       "random draws need at least two stages that are not tutorials between the first and the "
       "last (stages 01 to 38); there is 1"}}},
    {"CatalogueShorterThanTheStages",
     [](const ContentCopy& c) { c.Edit("levels.json", [](Json& j) { j["levels"].erase(39); }); },
     {{"levels.json", "/levels",
       "lists 39 levels, but there are 40 stage files: the catalogue needs one level for each "
       "stage"}}},
    {"LevelNotNamedAfterItsStage",
     [](const ContentCopy& c) {
       // Index 3 belongs to stage 03, whose name is what follows the number in 03-the-bridge.json,
       // so "bridge" alone does not match.
       c.Edit("levels.json", [](Json& j) { j["levels"][3]["name"] = "bridge"; });
     },
     {{"levels.json", "/levels/3/name",
       "is \"bridge\", but stage 03 is " + std::string("{dir}/") + kBridge +
           ": name each level after its stage"}}},
    {"LobbyCameraPriorityOutOfRange",
     [](const ContentCopy& c) {
       // 0 and 3 are the first values outside the range at either end, and equal to the run
       // camera's own two priorities.
       c.Edit("stages/02-side-step.json", [](Json& j) { j["lobby"]["camera"]["priority"] = 0; });
       c.Edit("stages/07-narrow-pass.json", [](Json& j) { j["lobby"]["camera"]["priority"] = 3; });
     },
     {{"stages/02-side-step.json", "/lobby/camera/priority",
       "must be from 1 to 2 (between the run camera's 0 in the lobby and 3 in the run), not 0"},
      {"stages/07-narrow-pass.json", "/lobby/camera/priority",
       "must be from 1 to 2 (between the run camera's 0 in the lobby and 3 in the run), not 3"}}},
    {"StageFilesMisnumbered",
     [](const ContentCopy& c) {
       // One rename causes two problems: number 05 is left empty and 04 is used twice. Of the two
       // files numbered 04 the later by name is reported, and 04-crossroads sorts before
       // 04-power-up.
       c.Rename("stages/05-crossroads.json", "stages/04-crossroads.json");
       c.Write("stages/notes.txt", "ideas for stage 12");
     },
     {{"stages", "", "has no stage 05: stage files are numbered from 00 without gaps"},
      {"stages/04-power-up.json", "",
       "has the same number as {dir}/stages/04-crossroads.json: each stage needs its own"},
      {"stages/notes.txt", "",
       "is not a stage file: stage files are named NN-name.json, e.g. 03-bridge.json"}}},
    {"LastRowThatGivesWay",
     [](const ContentCopy& c) {
       // Level 6 makes the joint with the level 21 enemy too weak: a body of level 14 breaks it,
       // and bodies can grow to level 20, so the row would not stop them all.
       c.Edit("stages/01-warm-up.json", [](Json& j) { j["rows"][2]["enemies"][1]["level"] = 6; });
     },
     {{"stages/01-warm-up.json", "/rows/2",
       "the last row must stop every body outside fever, but the joint of enemies 0 and 1 "
       "(levels 21 and 6) gives way to a body of level 14, and bodies reach level 20 (maxLevel "
       "20)"}}},
    // Two levels whose sum does not fit an int once overflowed the last row's check; levels
    // now stop at what a models list can hold, and the ones past the models are named.
    {"LastRowOfLevelsTooHighForAnyModel",
     [](const ContentCopy& c) {
       c.Edit("stages/01-warm-up.json", [](Json& j) {
         // Both values are refused by the range check, so their sum is not reported as a weak
         // joint of the last row as well.
         for (int e : {0, 1}) j["rows"][2]["enemies"][e]["level"] = 2147483647;
         // 63 is the highest level the range allows. It gets through to the comparison with the
         // models, which is why this problem comes after those of row 2.
         j["rows"][1]["enemies"][0]["level"] = 63;
       });
     },
     {{"stages/01-warm-up.json", "/rows/2/enemies/0/level", "must be from 0 to 63, not 2147483647"},
      {"stages/01-warm-up.json", "/rows/2/enemies/1/level", "must be from 0 to 63, not 2147483647"},
      {"stages/01-warm-up.json", "/rows/1/enemies/0/level",
       "no enemy model for level 63 (models exist for levels 0 to 22)"}}},
    {"LastRowWithinFeversReach",
     [](const ContentCopy& c) {
       c.Edit("stages/06-fever-rush.json", [](Json& j) {
         // 370 keeps row 3 in front of row 4, so the last row is the one at 380. That is short of
         // 391, the farthest fever from gate 8 can carry a body, which puts the gate at about 391
         // - 170.5 = 220.5.
         j["rows"][3]["z"] = 370;
         j["rows"][4]["z"] = 380;
       });
     },
     {{"stages/06-fever-rush.json", "/gates/8",
       "fever started at this speed gate can last to the last row at z = 380: fever carries a "
       "body up to 170.5 units, so the last row must stand past z = 391"}}},
    {"RowReachedBeforeItsEnemiesShowUp",
     [](const ContentCopy& c) {
       // At z = 40 a body can arrive after 3.23 s, before the row's last enemy has shown up at 4
       // s, so it could pass a row that is not yet complete.
       c.Edit("stages/02-side-step.json", [](Json& j) { j["rows"][0]["z"] = 40; });
     },
     {{"stages/02-side-step.json", "/rows/0",
       "its last enemy shows up 4 s after the run starts, and a body can be here after 3.23 s: "
       "move the row past z = 58 or give it fewer enemies"}}},
    {"RoomToSlipPastTheLastRow",
     [](const ContentCopy& c) {
       // Moving the outer enemy to -2 leaves a gap of 0.5 at the edge, just 0.02 more than the
       // narrowest body needs.
       c.Edit(kBridge, [](Json& j) { j["rows"][3]["enemies"][0]["x"] = -2; });
     },
     {{kBridge, "/rows/3/enemies/0",
       "leaves 0.5 to the track's left edge, room for the narrowest body (0.48 across) to pass "
       "the last row"}}},
    {"PlacesTooClose",
     [](const ContentCopy& c) {
       c.Edit("stages/04-power-up.json", [](Json& j) { j["lobby"]["places"][1]["x"] = -0.5; });
     },
     {{"stages/04-power-up.json", "/lobby/places/1",
       "stands 0.5 from place 0; places need 1.5 between them, the breadth of the widest body"}}},
    {"BadJoints",
     [](const ContentCopy& c) {
       c.Edit("stages/05-crossroads.json", [](Json& j) {
         // Joint 0 is sound. Joint 3 is the same pair the other way round, so the order of the two
         // does not matter. Joint 2 names enemy 9 in a row of six and is not counted for enemy 2
         // either, which is then reported with 3, 4 and 5 as holding none.
         j["rows"][0]["joints"] = Json::parse("[[0, 1], [1, 1], [2, 9], [1, 0]]");
       });
     },
     {{"stages/05-crossroads.json", "/rows/0/joints/1", "an enemy cannot hold its own hand"},
      {"stages/05-crossroads.json", "/rows/0/joints/2",
       "names an enemy the row does not have (it has 6, from 0)"},
      {"stages/05-crossroads.json", "/rows/0/joints/3", "the same two enemies as joint 0"},
      {"stages/05-crossroads.json", "/rows/0/enemies/2",
       "holds no joint: it would stand through the row's collapse"},
      {"stages/05-crossroads.json", "/rows/0/enemies/3",
       "holds no joint: it would stand through the row's collapse"},
      {"stages/05-crossroads.json", "/rows/0/enemies/4",
       "holds no joint: it would stand through the row's collapse"},
      {"stages/05-crossroads.json", "/rows/0/enemies/5",
       "holds no joint: it would stand through the row's collapse"}}},
    {"ModelsTheGameCannotBuild",
     [](const ContentCopy& c) {
       c.Edit("squad.json", [](Json& j) {
         j["figure"][2]["parent"] = "Torso";
         // Takes away the parameter 'fallen' while a transition still tests it. The reason
         // expected for this is worded by AnimatorController, and the check passes it on at
         // /animator.
         j["animator"]["parameters"].erase(1);
         // Freezing only Y leaves the body free to tip over about X and Z.
         j["rigidbody"]["constraints"] = Json::parse(R"(["FreezeRotationY"])");
       });
       c.Edit("enemies.json", [](Json& j) {
         j["bones"][0]["part"] = "Tail";
         // The capsule is 0.4 across on x but 0.3 on z, and a round cross-section can have just
         // one diameter.
         j["bones"][0]["collider"]["size"] = Json::parse("[0.4, 1, 0.3]");
       });
     },
     {{"enemies.json", "/bones/0/part", "\"Tail\" is no part of the figure"},
      {"enemies.json", "/bones/0/collider/size",
       "a capsule stands along Y: its size on x and z (its diameter) must be the same"},
      {"squad.json", "/figure/2/parent", "\"Torso\" is no part listed before this one"},
      {"squad.json", "/animator",
       "AnimatorController:: (Body) layer 'Base Layer', transition 'any state' -> 'Fall': "
       "unknown parameter 'fallen'"},
      {"squad.json", "/rigidbody/constraints",
       "the body must stay upright: freeze its rotation about X and Z (\"FreezeRotationX\" and "
       "\"FreezeRotationZ\", or \"FreezeRotation\")"}}},
    // Each level's model must read as a step up from the one below.
    {"ALadderThatDoesNotClimb",
     [](const ContentCopy& c) {
       c.Edit("squad.json", [](Json& j) {
         // An equal height is already refused: each model must be taller than the one below, not
         // merely as tall.
         j["models"][2]["height"] = 1.25;  // level 1's
         // Breadth may stay equal but not shrink. It is compared as built, not as written: a width
         // of 0.8 makes a model 1.2 broad, less than the 1.52 of level 4.
         j["models"][5]["width"] = 0.8;
       });
       // Of two levels with one colour the higher is reported, naming the lower.
       c.Edit("enemies.json", [](Json& j) { j["models"][4]["color"] = j["models"][3]["color"]; });
     },
     {{"enemies.json", "/models/4/color",
       "is level 3's colour: each level needs a colour of its own"},
      {"squad.json", "/models/2/height",
       "is 1.25, not above level 1's height (1.25): each level stands taller than the one below"},
      {"squad.json", "/models/5/width",
       "makes the model 1.2 broad, narrower than level 4's 1.52: each level is at least as broad "
       "as the one below"}}},
    {"RagdollLimbsAndHandLinksOutOfPlace",
     [](const ContentCopy& c) {
       c.Edit("enemies.json", [](Json& j) {
         // A bone can be linked only to one that comes before it in the list, so the order of the
         // bones is part of the content's rules.
         j["bones"][1]["linkedTo"] = "ArmL";  // listed after the head
         j["bones"][2]["swing"] = 200;
         // The lower bound is open here: 0 itself is refused, whereas a swing of 0 would be
         // accepted.
         j["reach"]["most"] = 0;
         // The part is looked up by name, but the report gives its index in the figure, 5. Moving
         // parts in the shipped file changes the expected place.
         for (Json& part : j["figure"])
           if (part["name"] == "LinkR") part["parent"] = "Body";
       });
     },
     {{"enemies.json", "/bones/2/swing", "must be from 0 to 180 (degrees), not 200"},
      {"enemies.json", "/reach/most", "must be above 0 and at most 90 (degrees), not 0"},
      {"enemies.json", "/bones/1/linkedTo", "\"ArmL\" carries no bone listed before this one"},
      {"enemies.json", "/figure/5/parent",
       "\"LinkR\" is drawn from the hand of \"ArmR\" and must hang from it"}}},
    {"ServicesWithoutADeveloperKeyAndAMisspeltKey",
     [](const ContentCopy& c) {
       c.Edit("services.json", [](Json& j) {
         j["attribution"]["developerKey"] = "";
         // Added beside the existing keys. It is reported before the empty developerKey because
         // unknown keys are found while the file is read, and the need for a key is checked
         // afterwards.
         j["attribution"]["appleID"] = "id1234567";
       });
     },
     {{"services.json", "/attribution/appleID",
       "unknown key (the keys here are: developerKey, appleId, debug)"},
      {"services.json", "/attribution/developerKey",
       "the attribution service cannot start without the application's developer key"}}},
    {"MusicThatCannotPlay",
     [](const ContentCopy& c) {
       c.Edit("music.json", [](Json& j) {
         // The copy is taken before the track is damaged, so track 1 has nothing wrong but its id.
         j["tracks"].push_back(j["tracks"][0]);
         // This reference must be taken after push_back, which may move the array's elements and
         // leave an earlier reference dangling.
         Json& track = j["tracks"][0];
         track["progression"][1] = 8;
         // A step of 0 is silent, so a pattern of nothing else would never sound.
         track["parts"][2]["pattern"] = Json::parse("[0, 0]");
         track["tempi"] = 100;
         j["MusicSceneList"][0]["MusicTrack"] = "rainy-lanes";
       });
     },
     {{"music.json", "/tracks/0/progression/1", "must be from 1 to 7, not 8"},
      {"music.json", "/tracks/0/tempi",
       "unknown key (the keys here are: id, tempo, key, scale, progression, beatsPerBar, volume, "
       "parts)"},
      {"music.json", "/tracks/0/parts/2/pattern", "plays nothing: it needs a step other than 0"},
      {"music.json", "/tracks/1/id",
       "\"sunny-lanes\" is the id of track 0 too: each track needs its own"},
      {"music.json", "/MusicSceneList/0/MusicTrack",
       "\"rainy-lanes\" is no track of this file (the tracks are: sunny-lanes)"}}},
    {"SoundsThatCannotPlay",
     [](const ContentCopy& c) {
       c.Edit("sounds.json", [](Json& j) {
         // A copy of a valid sound, so the only thing wrong with it is its name. A file's own
         // unknown keys are reported after the problems inside its known ones, which places
         // /clicks behind coin and fail.
         j["clicks"] = j["click"];
         j["merge"]["layers"] = Json::array();
         // 3.9 s alone would be within the limit of 4 s. The check goes by the time the whole
         // sound takes, which comes to 4.66 s here.
         j["win"]["layers"][3]["length"] = 3.9;
         j["coin"]["layers"][0]["pitch"] = 2000;
         // noise is a key of a layer, not one of the four waveforms.
         j["fail"]["layers"][0]["waveform"] = "Noise";
       });
     },
     {{"sounds.json", "/coin/layers/0/pitch",
       "unknown key (the keys here are: waveform, frequency, frequencyEnd, noise, start, length, "
       "attack, decay, sustain, release, lowPass, gain)"},
      {"sounds.json", "/fail/layers/0/waveform",
       "expected one of \"Sine\", \"Triangle\", \"Square\", \"Saw\", found the string "
       "\"Noise\""},
      {"sounds.json", "/clicks",
       "unknown key (the keys here are: merge, mergeRefused, powerGate, speedGate, rowHit, "
       "jointBreak, recruit, feverStart, coin, win, fail, click)"},
      {"sounds.json", "/merge/layers", "needs at least one layer"},
      {"sounds.json", "/win/layers", "makes a sound of 4.66 s; a sound lasts at most 4 s"}}},
    {"LookThatCannotLight",
     [](const ContentCopy& c) {
       c.Edit("look.json", [](Json& j) {
         j["light"]["direction"] = Json::parse("[0, 0, 0]");
         j["light"]["colour"] = "#FFFFFF";
         // 80 and 50 are each allowed on their own; only the comparison shows that the fog would
         // end before it starts. That is why /fog/end is reported after the single values.
         j["fog"]["start"] = 80;
         j["fog"]["end"] = 50;
         j["shadows"]["strength"] = 2;
         j["buttons"]["pressedScale"] = 0;
       });
     },
     {{"look.json", "/light/colour",
       "unknown key (the keys here are: direction, color, intensity)"},
      {"look.json", "/shadows/strength", "must be from 0 to 1, not 2"},
      {"look.json", "/buttons/pressedScale",
       "must be above 0 and at most 1 (the held button's size against its own), not 0"},
      {"look.json", "/light/direction", "a light needs a direction: [0, 0, 0] points nowhere"},
      {"look.json", "/fog/end", "must lie beyond fog.start (80)"}}},
    {"FeedbackThatCannotShow",
     [](const ContentCopy& c) {
       c.Edit("squad.json", [](Json& j) {
         // U+2605 lies outside both ranges the fonts hold. The same character in the speed gate's
         // label shows that texts in both files are checked for it.
         j["effects"]["texts"]["speed"] = "SPEED \u2605";
         j["effects"]["texts"]["max"] = "";
         // 0 is refused because this range excludes its lower bound, while the trauma and endWidth
         // ranges include theirs.
         j["effects"]["mergePop"]["scale"] = 0;
         j["effects"]["rowHit"]["trauma"] = 2;
         j["effects"]["feverTrail"]["endWidth"] = -1;
       });
       c.Edit("obstacles.json", [](Json& j) {
         j["joints"]["breakFlash"]["colors"] = Json::array();
         j["speedGate"]["label"] = "SPEED \u2605";
       });
       c.Edit("look.json", [](Json& j) { j["labels"]["outlineWidth"] = 0.5; });
     },
     {{"look.json", "/labels/outlineWidth",
       "must be from 0 to 0.3 (a thicker ring fills the letters), not 0.5"},
      {"obstacles.json", "/speedGate/label",
       "holds U+2605, which the game's fonts do not draw (they hold U+0020-00FF and the arrows, "
       "U+2190-21FF)"},
      {"obstacles.json", "/joints/breakFlash/colors", "needs at least one colour"},
      {"squad.json", "/effects/feverTrail/endWidth", "must be from 0 to 10, not -1"},
      {"squad.json", "/effects/mergePop/scale", "must be above 0 and at most 4, not 0"},
      {"squad.json", "/effects/rowHit/trauma", "must be from 0 to 1, not 2"},
      {"squad.json", "/effects/texts/speed",
       "holds U+2605, which the game's fonts do not draw (they hold U+0020-00FF and the arrows, "
       "U+2190-21FF)"},
      {"squad.json", "/effects/texts/max", "must not be empty: it is what the player reads"}}},
    {"LookBeyondWhatTheRendererDraws",
     [](const ContentCopy& c) {
       c.Edit("look.json", [](Json& j) {
         // 1000 lies between 256 and 4096 but is no power of two; its neighbours 512 and 1024
         // would do.
         j["shadows"]["mapSize"] = 1000;
         j["render"]["scale"] = 0.25;
       });
     },
     {{"look.json", "/render/scale", "must be from 0.5 to 1, not 0.25"},
      {"look.json", "/shadows/mapSize",
       "must be a power of two (256, 512, 1024, 2048 or 4096), not 1000"}}},
    {"SeveralProblemsAtOnce",
     [](const ContentCopy& c) {
       // The comma before the closing brace is the error, and column 26 is that brace. A file that
       // cannot be parsed must not keep the other files from being checked, so their problems are
       // expected as well.
       c.Write("stages/08-gauntlet.json", "{\"track\": {\"length\": 420,}}");
       c.Edit("levels.json", [](Json& j) { j["afterCompletion"] = "Sometimes"; });
       c.Edit("squad.json", [](Json& j) { j["speedStep"] = -0.3; });
       c.Edit(kBridge, [](Json& j) {
         j["rows"][0]["enemies"][0]["level"] = 30;
         j["gates"][1]["kind"] = "Slow";
       });
     },
     {{"levels.json", "/afterCompletion",
       "expected one of \"Random\", \"Repeat\", \"AlwaysLast\", found the string \"Sometimes\""},
      {"squad.json", "/speedStep", "must be above 0 and at most 10, not -0.3"},
      {kBridge, "/gates/1/kind", "expected one of \"Power\", \"Speed\", found the string \"Slow\""},
      {kBridge, "/rows/0/enemies/0/level",
       "no enemy model for level 30 (models exist for levels 0 to 22)"},
      {"stages/08-gauntlet.json", "line 1, column 26", kParsersReason}}},
};

class BrokenContentTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenContentTest, ReportsEveryProblemOnceWithItsFileAndPlace) {
  // The edits go to a copy, so the shipped content stays whole for the next case.
  const ContentCopy copy(KNOCKLINE_CONTENT_DIR);
  GetParam().breakIt(copy);
  const ContentLoadResult loaded = LoadContent(copy.Folder());
  ASSERT_FALSE(loaded) << "broken content must not load";

  const std::string dir = copy.Folder().string();
  auto withDir = [&dir](std::string text) {
    // Each search starts again from the front, so the loop ends only if the folder's own path does
    // not contain {dir}. The 5 is the length of that mark.
    for (std::size_t at; (at = text.find("{dir}")) != std::string::npos;) text.replace(at, 5, dir);
    return text;
  };
  // The library's reason stands in for the mark where it is what the library says.
  const auto reasonOf = [&](std::size_t i, const Expected& e) {
    // Expected and reported problems are paired by index, and the size is checked first because
    // fewer problems may be reported than expected. If the reason is not the parser's, the mark
    // itself stays in the expected text and the comparison fails.
    const std::vector<ContentProblem>& got = loaded.Problems();
    if (e.reason == kParsersReason && i < got.size() &&
        IsTheParsersReason(got[i].reason, copy.Text(e.file)))
      return got[i].reason;
    return withDir(e.reason);
  };
  std::vector<std::string> expected, reported;
  for (std::size_t i = 0; i < GetParam().problems.size(); ++i) {
    const Expected& e = GetParam().problems[i];
    expected.push_back(ContentProblem{copy.Name(e.file), e.place, reasonOf(i, e)}.Text());
  }
  for (const ContentProblem& problem : loaded.Problems()) reported.push_back(problem.Text());
  // Comparing whole lists of text checks number, order, file, place and wording at once, and a
  // failure prints both lists in readable form.
  EXPECT_EQ(reported, expected);
}

// Test names may hold only letters, digits and underscores and must differ within the suite, so
// each case's name has to keep to that.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenContentTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return param.param.name; });

// Numbers the check once took as sound though no run could be played with them, and a list
// too long for its checks: each is refused at its place, naming the range.
struct OutOfRange {
  std::string file;
  // A JSON pointer that serves twice: to find the value to replace and as the place expected in
  // the report.
  std::string pointer;
  Json value;
  std::string reason;
};
// Joins file and pointer for failure messages, as in squad.json/maxLevel.
void PrintTo(const OutOfRange& c, std::ostream* out) { *out << c.file << c.pointer; }

class OutOfRangeTest : public ::testing::TestWithParam<OutOfRange> {};

TEST_P(OutOfRangeTest, IsRefusedNamingTheRange) {
  const ContentCopy copy(KNOCKLINE_CONTENT_DIR);
  copy.Edit(GetParam().file,
            [](Json& j) { j[Json::json_pointer(GetParam().pointer)] = GetParam().value; });
  const ContentLoadResult loaded = LoadContent(copy.Folder());
  ASSERT_FALSE(loaded);
  std::vector<std::string> reported;
  for (const ContentProblem& problem : loaded.Problems()) reported.push_back(problem.Text());
  // Asks only that the message is among those reported, since one impossible value may break other
  // rules too.
  EXPECT_THAT(reported, ::testing::Contains(ContentProblem{copy.Name(GetParam().file),
                                                           GetParam().pointer, GetParam().reason}
                                                .Text()));
}

// Builds rows that are alike down to their z. They need not make a playable stage, as the test
// looks only for the message about the length of the list.
Json Rows(int count) {
  Json rows = Json::array();
  for (int r = 0; r < count; ++r)
    rows.push_back(Json::parse(R"({"z": 100, "enemies": [{"x": -1}, {"x": 1}]})"));
  return rows;
}

// Some values miss their range by one, such as 257 rows against 256 and level 64 against 63;
// others are far outside it. The messages write large numbers in two ways: 1e6 appears as 1000000
// but 1e30 as 1e+30.
INSTANTIATE_TEST_SUITE_P(
    Numbers, OutOfRangeTest,
    ::testing::Values(
        OutOfRange{"stages/02-side-step.json", "/track/length", 1e30,
                   "must be from 10 to 5000 (a run at the start speed takes minutes to the "
                   "end), not 1e+30"},
        OutOfRange{"stages/02-side-step.json", "/rows", Rows(257),
                   "lists 257; a list here holds at most 256"},
        OutOfRange{"stages/02-side-step.json", "/lobby/camera/position/1", -1000,
                   "must be from -100 to 100, not -1000"},
        OutOfRange{"squad.json", "/maxSpeed", 1e6, "must be above 0 and at most 10, not 1000000"},
        OutOfRange{"squad.json", "/rigidbody/mass", 1e30,
                   "must be above 0 and at most 1000 (kilograms), not 1e+30"},
        OutOfRange{"squad.json", "/effects/levelUp/count", 2000000000,
                   "must be from 1 to 1000, not 2000000000"},
        OutOfRange{"squad.json", "/maxLevel", 64, "must be from 0 to 63, not 64"},
        OutOfRange{"enemies.json", "/powerOfFall", -1e9,
                   "must be from -10000 to 10000, not -1000000000"},
        OutOfRange{"levels.json", "/levels/0/completionReward", 2000000000,
                   "must be from 0 to 1000000, not 2000000000"},
        OutOfRange{"look.json", "/fog/end", 1e30, "must be above 0 and at most 10000, not 1e+30"},
        OutOfRange{"look.json", "/ground/height", 2,
                   "must be from -100 to 0 (below the track, which lies at 0), not 2"},
        OutOfRange{"music.json", "/tracks/0/parts/0/release", 3600,
                   "must be from 0 to 10, not 3600"},
        OutOfRange{"sounds.json", "/rowHit/layers/0/frequency", 5,
                   "must be from 20 to 20000 (hertz, the range of hearing), not 5"}),
    [](const auto& param) {
      // Turns squad.json and /maxLevel into squad_json_maxLevel, because GoogleTest accepts no
      // dots, slashes or dashes in a name. File and pointer together must differ between cases, or
      // two tests would share a name.
      std::string name = param.param.file + param.param.pointer;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

}  // namespace
