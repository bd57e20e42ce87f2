/*
 * Declares a throwaway struct whose fields cover the kinds of value the tests read, describes it
 * to the field reader, and checks what comes out of small JSON texts. A text goes through
 * ReadSample, which parses it, runs the described fields over it and returns the filled struct
 * beside its problems as flat strings. One table holds wrongly written values with the exact
 * message for each; the tests after it cover good values, colours, flag lists, several problems at
 * once and the wording of ranges. Messages are compared in order, so the order of the described
 * fields matters throughout.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "game/content/ContentEnums.h"
#include "game/content/ContentText.h"
#include "game/content/FieldReader.h"
#include "game/content/Range.h"

namespace {

// Its one key is required while those of Sample are all optional, so a "missing" problem can come
// from an Inner alone, and `{}` is a valid Sample.
struct Inner {
  int a = 0;
};

// One field of every kind the reading layer knows.
struct Sample {
  bool flag = false;
  // Within its own range and unlike anything the bad rows write: 1.5 cut down to 1, or an accepted
  // 0, would show against 7.
  int count = 7;
  float ratio = 0.5f;
  std::string name = "unnamed";
  glm::vec3 at{0.f};
  glm::vec4 tint{1.f};
  GateKind kind = GateKind::Speed;
  engine::RigidbodyConstraints frozen = engine::RigidbodyConstraints::None;
  std::vector<int> list;
  std::array<int, 2> pair{};
  Inner inner;
  std::vector<Inner> inners;
};

}  // namespace

// Stands outside the unnamed namespace because a template can be specialised only in a namespace
// that encloses it, and before Fields<Sample>, which reads Inner values.
template <>
struct Fields<Inner> {
  static void Describe(FieldReader& r, Inner& d) { r.Required("a", d.a); }
};

template <>
struct Fields<Sample> {
  // The order of these calls is the order of the keys in the "unknown key" message and of the
  // problems found. Two rows of kBadValues spell out the whole list, so a field added, moved or
  // renamed here changes them too.
  static void Describe(FieldReader& r, Sample& d) {
    r.Optional("flag", d.flag);
    r.Optional("count", d.count, Above(0));
    r.Optional("ratio", d.ratio, AtLeastAndBelow(0, 1));
    r.Optional("name", d.name);
    // The range holds for each component: [0, -2, 0] is reported at /at/1, while -1 itself is
    // allowed.
    r.Optional("at", d.at, AtLeast(-1));
    r.Optional("tint", d.tint);
    r.Optional("kind", d.kind);
    r.Optional("frozen", d.frozen);
    // The range is for the elements, not the length: [3, -1] fails at /list/1.
    r.Optional("list", d.list, AtLeast(0));
    r.Optional("pair", d.pair);
    r.Optional("inner", d.inner);
    r.Optional("inners", d.inners);
  }
};

namespace {

using ::testing::ElementsAre;
using C = engine::RigidbodyConstraints;

struct Reading {
  Sample sample;
  std::vector<std::string> problems;  // "PLACE: reason"
};

// The text must be well-formed JSON, since parse throws on anything else. The root's pointer is
// empty, so a problem with the document itself starts with ": ", as the `[]` row expects.
Reading ReadSample(const std::string& text) {
  std::vector<ContentProblem> problems;
  ContentFile file("sample.json", problems);
  Reading reading;
  const nlohmann::json json = nlohmann::json::parse(text);
  Read(JsonValue{json, "", file}, reading.sample);
  for (const ContentProblem& p : problems) reading.problems.push_back(p.place + ": " + p.reason);
  return reading;
}

struct BadValue {
  std::string json;
  std::string problem;
};

std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}
// GoogleTest finds this by argument-dependent lookup, so it must stay in BadValue's namespace;
// without it a failing row would be printed as raw bytes.
void PrintTo(const BadValue& value, std::ostream* out) { *out << value.json; }

// Every kind of value, wrongly written: one problem each, at the value's pointer.
const BadValue kBadValues[] = {
    {R"({"flag": 1})", "/flag: expected true or false, found the number 1"},
    {R"({"count": 1.5})", "/count: expected a whole number, found the number 1.5"},
    {R"({"count": 3000000000})", "/count: expected a whole number, found the number 3000000000"},
    {R"({"count": 0})", "/count: must be above 0, not 0"},
    {R"({"ratio": "half"})", "/ratio: expected a number, found the string \"half\""},
    {R"({"ratio": 1})", "/ratio: must be at least 0 and below 1, not 1"},
    {R"({"ratio": 1e300})", "/ratio: expected a number of a float's size, found the number 1e+300"},
    {R"({"name": null})", "/name: expected a string, found null"},
    {R"({"at": [1, 2]})", "/at: expected a list of 3 numbers [x, y, z], found a list of 2"},
    {R"({"at": [1, "two", 3]})", "/at/1: expected a number, found the string \"two\""},
    {R"({"at": [0, -2, 0]})", "/at/1: must be at least -1, not -2"},
    {R"({"tint": "#12345"})",
     "/tint: expected a colour like \"#3A7BD5\" or \"#3A7BD580\", found the string \"#12345\""},
    {R"({"tint": "#12345G"})",
     "/tint: expected a colour like \"#3A7BD5\" or \"#3A7BD580\", found the string \"#12345G\""},
    {R"({"kind": "power"})",
     "/kind: expected one of \"Power\", \"Speed\", found the string \"power\""},
    {R"({"frozen": "FreezeAll"})",
     "/frozen: expected a list of names, found the string \"FreezeAll\""},
    {R"({"list": {}})", "/list: expected a list, found an object"},
    {R"({"list": [3, -1]})", "/list/1: must be at least 0, not -1"},
    {R"({"pair": [1]})", "/pair: expected a list of 2, found a list of 1"},
    {R"({"inner": []})", "/inner: expected an object, found a list of 0"},
    {R"({"inner": {}})", "/inner/a: missing; this key is required"},
    {R"({"inners": [{"a": 1}, {"a": true}]})", "/inners/1/a: expected a whole number, found true"},
    {R"({"inner": {"a": 1, "x/y~z": 2}})", "/inner/x~1y~0z: unknown key (the keys here are: a)"},
    {R"({"flags": true})",
     "/flags: unknown key (the keys here are: flag, count, ratio, name, at, tint, kind, frozen, "
     "list, pair, inner, inners)"},
    {R"([])", ": expected an object, found a list of 0"},
    {R"({"list": [)" + Repeated("0, ", 64) + "0]}",
     "/list: lists 65; a list here holds at most 64"},
    // Huge texts once went whole into the messages: they are cut, and their length said.
    {R"({"name": ")" + Repeated("\u00e9", 81) + "\"}",
     "/name: is 81 characters long; a text here holds at most 80"},
    {R"({"ratio": ")" + Repeated("a", 100) + "\"}",
     "/ratio: expected a number, found the string \"" + Repeated("a", 80) +
         "\u2026\" (100 characters)"},
    {"{\"" + Repeated("k", 81) + "\": 1}",
     "/" + Repeated("k", 80) +
         "\u2026: unknown key (the keys here are: flag, count, ratio, name, at, tint, kind, "
         "frozen, list, pair, inner, inners)"},
};

class BadValueTest : public ::testing::TestWithParam<BadValue> {};

// The whole list is compared, so a second message for the same mistake fails as well. A vector
// with one bad component must keep its default entirely: after [1, "two", 3] the x is still 0, not
// 1.
TEST_P(BadValueTest, IsReportedAtItsPointerAndLeavesTheDefault) {
  const Reading reading = ReadSample(GetParam().json);
  EXPECT_THAT(reading.problems, ElementsAre(GetParam().problem));
  const Sample defaults;
  EXPECT_EQ(reading.sample.count, defaults.count);
  EXPECT_EQ(reading.sample.ratio, defaults.ratio);
  EXPECT_EQ(reading.sample.at, defaults.at);
  EXPECT_EQ(reading.sample.tint, defaults.tint);
}

// Rows are numbered from 0 in the test names, so one inserted in the middle renumbers those after
// it.
INSTANTIATE_TEST_SUITE_P(Values, BadValueTest, ::testing::ValuesIn(kBadValues));

TEST(FieldReaderTest, ReadsEveryKindOfValue) {
  const Reading reading = ReadSample(R"({
    "flag": true, "count": 3, "ratio": 0.25, "name": "bridge", "at": [1, 2.5, -1],
    "tint": "#FF000080", "kind": "Power", "frozen": ["FreezeRotationX", "FreezeRotationZ"],
    "list": [0, 4], "pair": [2, 3], "inner": {"a": 9}, "inners": [{"a": 1}, {"a": 2}]})");
  // Checked first, because a refused value would leave its default and the comparisons below would
  // only repeat the failure. The -1 in "at" and the 0 in "list" sit exactly on their lower bounds.
  ASSERT_THAT(reading.problems, ElementsAre());
  const Sample& s = reading.sample;
  EXPECT_TRUE(s.flag);
  EXPECT_EQ(s.count, 3);
  EXPECT_FLOAT_EQ(s.ratio, 0.25f);
  EXPECT_EQ(s.name, "bridge");
  EXPECT_EQ(s.at, glm::vec3(1.f, 2.5f, -1.f));
  EXPECT_EQ(s.kind, GateKind::Power);
  EXPECT_EQ(s.frozen, C::FreezeRotationX | C::FreezeRotationZ);
  EXPECT_THAT(s.list, ElementsAre(0, 4));
  EXPECT_THAT(s.pair, ElementsAre(2, 3));
  EXPECT_EQ(s.inner.a, 9);
  ASSERT_EQ(s.inners.size(), 2u);
  EXPECT_EQ(s.inners[1].a, 2);
}

// Designers write sRGB; the renderer takes linear values. Alpha is not a colour and stays.
TEST(FieldReaderTest, ColoursAreWrittenInSrgbAndReadLinear) {
  auto tint = [](const std::string& text) {
    // Problems are dropped here, and a refused colour comes back as the default white; the colours
    // other than white show that the text was really read.
    return ReadSample(R"({"tint": ")" + text + R"("})").sample.tint;
  };
  EXPECT_EQ(tint("#FFFFFF"), glm::vec4(1.f));
  EXPECT_EQ(tint("#000000"), glm::vec4(0.f, 0.f, 0.f, 1.f));
  // 0x80 is 128 / 255 = 0.502 in sRGB, and ((0.502 + 0.055) / 1.055) ^ 2.4 gives about 0.216.
  EXPECT_NEAR(tint("#808080").r, 0.21586f, 1e-5f);
  // 10 / 255 = 0.039 lies under sRGB's threshold of 0.04045, where the curve is a plain division
  // by 12.92.
  EXPECT_NEAR(tint("#0A0A0A").g, 10.f / 255.f / 12.92f, 1e-7f) << "the linear toe";
  EXPECT_NEAR(tint("#3a7bd580").a, 128.f / 255.f, 1e-6f) << "lower case, and alpha as written";
}

TEST(FieldReaderTest, ListsOfFlagsCombineAndNamesAreExact) {
  EXPECT_EQ(ReadSample(R"({"frozen": ["FreezeRotation", "FreezePositionY"]})").sample.frozen,
            C::FreezeRotation | C::FreezePositionY);
  const Reading wrong = ReadSample(R"({"frozen": ["FreezeRotationX", "freezeRotationZ"]})");
  ASSERT_EQ(wrong.problems.size(), 1u);
  // Just the start is compared, so that a new constraint name does not break the test.
  EXPECT_THAT(wrong.problems[0], ::testing::StartsWith("/frozen/1: expected one of "));
  EXPECT_EQ(wrong.sample.frozen, C::FreezeRotationX) << "the names that were right still count";
}

TEST(FieldReaderTest, FindsEveryProblemOfAnObjectInOnePass) {
  const Reading reading =
      ReadSample(R"({"count": -1, "kind": 3, "inners": [{"b": 1}], "extra": 0})");
  // Described fields report in the order of Describe and unknown keys follow them at each level:
  // "a" is missing before "b" is unknown, and "extra" comes last.
  EXPECT_THAT(reading.problems,
              ElementsAre("/count: must be above 0, not -1",
                          "/kind: expected one of \"Power\", \"Speed\", found the number 3",
                          "/inners/0/a: missing; this key is required",
                          "/inners/0/b: unknown key (the keys here are: a)",
                          ::testing::StartsWith("/extra: unknown key")));
}

TEST(RangeTest, SaysItsBoundsInWords) {
  EXPECT_EQ(Above(0).Text(), "above 0");
  EXPECT_EQ(AtLeast(0.5).Text(), "at least 0.5");
  EXPECT_EQ(Between(1, 2).Text(), "from 1 to 2");
  EXPECT_EQ(AtLeastAndBelow(0, 1).Text(), "at least 0 and below 1");
  EXPECT_EQ(AboveAndBelow(0, 180).Because("degrees").Text(), "above 0 and below 180 (degrees)");
  // Between includes its upper end, while AboveAndBelow leaves it out.
  EXPECT_TRUE(Between(1, 2).Contains(2));
  EXPECT_FALSE(AboveAndBelow(0, 180).Contains(180));
  // 0.3f widened to double is 0.3000000119; the text must be the short number a designer would
  // write.
  EXPECT_EQ(FormatNumber(0.3f), "0.3");
}

}  // namespace
