/*
 * Each service call packs its arguments into a JSON object and passes it to Record, which adds the
 * service, the call name and the time and appends the entry to the journal. The JSON type keeps
 * insertion order, so the order of the assignments here is the order of the fields in the written
 * line.
 */
#include "engine/sdk/JournalSdk.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

nlohmann::ordered_json ToJson(const SdkParameters& parameters) {
  // Starts as an object, so that empty parameters are written as {} and not as null.
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  // Not a structured binding: clang before 16 cannot capture one.
  for (const auto& parameter : parameters)
    std::visit([&json, &name = parameter.first](const auto& v) { json[name] = v; },
               parameter.second);
  return json;
}

}  // namespace

std::string SecretFingerprint(std::string_view secret) {
  std::uint32_t hash = 2166136261u;
  for (const char c : secret) {
    // Without the cast, a char that is signed would be sign-extended: byte 0xE9 would enter as
    // 0xFFFFFFE9 and flip the upper 24 bits too, giving another fingerprint on platforms where
    // char is unsigned.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  // Eight digits and the terminator; the format pads with zeros, so 0x1a2b becomes 00001a2b.
  char text[9];
  std::snprintf(text, sizeof text, "%08x", hash);
  return text;
}

JournalSdk::JournalSdk(std::filesystem::path file, std::uintmax_t sizeLimit)
    : _journal(std::move(file), sizeLimit) {}

void JournalSdk::Record(std::string_view sdk, std::string_view call, nlohmann::ordered_json args) {
  nlohmann::ordered_json entry;
  entry["sdk"] = sdk;
  entry["call"] = call;
  // Calls without arguments pass {}, which arrives as null; it is replaced so that args is an
  // object in those entries too.
  entry["args"] = args.is_null() ? nlohmann::ordered_json::object() : std::move(args);
  entry["time"] = JsonLinesJournal::Now();
  _journal.Append(entry);
}

void JournalSdk::SetUp() { Record("publisher", "SetUp", {}); }

void JournalSdk::MissionStarted(std::int32_t missionNumber, const SdkParameters& parameters) {
  nlohmann::ordered_json args;
  args["missionNumber"] = missionNumber;
  args["parameters"] = ToJson(parameters);
  Record("publisher", "MissionStarted", std::move(args));
}

void JournalSdk::MissionComplete(const SdkParameters* parameters) {
  nlohmann::ordered_json args;
  // A null pointer is recorded as null and an empty set as {}, so a reader can tell the two apart.
  args["parameters"] = parameters ? ToJson(*parameters) : nlohmann::ordered_json();
  Record("publisher", "MissionComplete", std::move(args));
}

bool JournalSdk::Sync() { return _journal.Sync(); }

void JournalSdk::SetDebugMode(bool debug) {
  nlohmann::ordered_json args;
  args["debug"] = debug;
  Record("attribution", "SetDebugMode", std::move(args));
}

void JournalSdk::Initialise(std::string_view developerKey, std::string_view applicationId) {
  nlohmann::ordered_json key;
  // An empty key gets a fingerprint as well, so this flag is what tells whether there was a key.
  key["given"] = !developerKey.empty();
  key["fingerprint"] = SecretFingerprint(developerKey);
  nlohmann::ordered_json args;
  args["developerKey"] = std::move(key);
  args["applicationId"] = applicationId;
  Record("attribution", "Initialise", std::move(args));
}

void JournalSdk::Start() { Record("attribution", "Start", {}); }

// The overload of GameAnalyticsSdk, hence a different service name from the Initialise with two
// arguments.
void JournalSdk::Initialise() { Record("gameAnalytics", "Initialise", {}); }

void JournalSdk::LinkRequested(std::string_view url, bool opened) {
  nlohmann::ordered_json args;
  args["url"] = url;
  args["opened"] = opened;
  Record("application", "OpenURL", std::move(args));
}

}  // namespace engine
