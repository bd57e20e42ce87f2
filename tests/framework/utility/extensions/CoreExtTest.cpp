/*
 * Checks small helpers for strings, numbers, packed integers, flags, paths and lists, largely by
 * comparing results with literal values. The first group needs no scene and uses plain tests. The
 * last test works on weak references to scene objects, so it has a fixture of its own. List
 * helpers change the vector passed in, which is why the tests inspect the vector after each call.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Subject.h"
#include "framework/utility/extensions/CoreExt.h"
#include "tests/support/CleanStartTest.h"

namespace {

using Utility::CoreExt;

TEST(CoreExtTest, FirstCharacterCase) {
  EXPECT_EQ(CoreExt::ToLowerFirstChar("Hello"), "hello");
  EXPECT_EQ(CoreExt::ToLowerFirstChar("hello"), "hello");
  EXPECT_EQ(CoreExt::ToLowerFirstChar(""), "");
  EXPECT_EQ(CoreExt::ToUpperFirstChar("coin"), "Coin");
  EXPECT_EQ(CoreExt::ToUpperFirstChar("9lives"), "9lives");
}

TEST(CoreExtTest, LettersAndEmptiness) {
  // With no character to object to, an empty string passes; callers that need at least one letter
  // must check for emptiness themselves.
  EXPECT_TRUE(CoreExt::IsAllLetters(""));
  EXPECT_TRUE(CoreExt::IsAllLetters("Knock"));
  EXPECT_FALSE(CoreExt::IsAllLetters("Knock line"));
  EXPECT_FALSE(CoreExt::IsAllLetters("lvl2"));
  EXPECT_TRUE(CoreExt::NullEmpty({}));
  EXPECT_TRUE(CoreExt::NullEmpty(""));
  EXPECT_FALSE(CoreExt::NullEmpty(" "));
}

TEST(CoreExtTest, NextDoubleScalesTheGeneratorsDraw) {
  // Equal seeds give equal sequences, so b supplies the draw that a uses inside the helper. The
  // result is the lower bound plus that draw times the width, here 20 - 10.
  Utility::CRandom a(42), b(42);
  EXPECT_DOUBLE_EQ(CoreExt::NextDouble(a, 10.0, 20.0), 10.0 + b.NextDouble() * 10.0);
}

TEST(CoreExtTest, TruncateCutsTowardZero) {
  // Rounding would give 1.24 here, and flooring would give -1.24 on the next line; cutting toward
  // zero gives 1.23 and -1.23.
  EXPECT_FLOAT_EQ(CoreExt::Truncate(1.239f, 2), 1.23f);
  EXPECT_FLOAT_EQ(CoreExt::Truncate(-1.239f, 2), -1.23f);
  EXPECT_FLOAT_EQ(CoreExt::Truncate(7.99f, 0), 7.f);
}

TEST(CoreExtTest, PackAndUnpackRoundTrip) {
  // The first argument fills the low 32 bits and the second the high ones: 2 * 4294967296 + 1 =
  // 8589934593.
  EXPECT_EQ(CoreExt::PackWith(1, 2), 8589934593ull);
  const std::int32_t pairs[][2] = {{1, 2}, {-1, 5}, {7, -1}, {INT32_MIN, INT32_MAX}};
  for (const auto& p : pairs) {
    std::int32_t a = 0, b = 0;
    CoreExt::Unpack(CoreExt::PackWith(p[0], p[1]), a, b);
    EXPECT_EQ(a, p[0]);
    EXPECT_EQ(b, p[1]);
  }
  // A negative low half must not spill into the high half.
  EXPECT_EQ(CoreExt::PackWith(-1, 0), 0xFFFFFFFFull);
}

TEST(CoreExtTest, HasFlagNeedsEveryFlagOfTheRightSide) {
  enum class Small : std::uint8_t { A = 1, B = 2, C = 4 };
  enum class Wide : std::int64_t { A = 1, High = std::int64_t{1} << 40 };
  const auto ab = static_cast<Small>(3);
  EXPECT_TRUE(CoreExt::HasFlagUnsafe(ab, Small::A));
  EXPECT_TRUE(CoreExt::HasFlagUnsafe(ab, ab));
  EXPECT_FALSE(CoreExt::HasFlagUnsafe(ab, Small::C));
  // The left side holds bit 1 but not bit 2 of the value 3, so a partial overlap is not enough.
  EXPECT_FALSE(CoreExt::HasFlagUnsafe(Small::A, ab));
  // Bit 40 would be lost if the helper narrowed the enum to 32 bits before testing.
  EXPECT_TRUE(CoreExt::HasFlagUnsafe(static_cast<Wide>((std::int64_t{1} << 40) | 1), Wide::High));
}

TEST(CoreExtTest, RightPartOfPath) {
  const std::string sep(1, static_cast<char>(std::filesystem::path::preferred_separator));
  // The result starts at the named folder, or just after it when the flag is true, and leaves out
  // the last part, file.txt. Parts are joined with the platform's separator, not the one in the
  // input.
  EXPECT_EQ(CoreExt::GetRightPartOfPath("a/b/c/file.txt", "b", false), "b" + sep + "c");
  EXPECT_EQ(CoreExt::GetRightPartOfPath("a/b/c/file.txt", "b", true), "c");
  EXPECT_EQ(CoreExt::GetRightPartOfPath("a/b/c/file.txt", "x", false), std::nullopt);
  // The folder is found but nothing lies between it and the file, which gives an empty string. A
  // folder that is not found gives nullopt, so the two cases stay distinct.
  EXPECT_EQ(CoreExt::GetRightPartOfPath("a/b/file.txt", "b", true), "");
  EXPECT_EQ(CoreExt::GetRightPartOfPath("a//b/f", "", false), sep + "b");  // empty parts are kept
}

TEST(CoreExtTest, ReplaceWholeWordSkipsPartsOfWordsAndSpriteTags) {
  const struct {
    const char* original;
    const char* word;
    const char* expected;
  } cases[] = {
      {"coin coins coin", "coin", "gem coins gem"},
      {"a coin <sprite>coin</sprite> coin", "coin", "a gem <sprite>coin</sprite> gem"},
      {"<sprite>x coin y</sprite>", "coin", "<sprite>x coin y</sprite>"},
      {"<b>coin</b>", "coin", "<b>gem</b>"},
      {"coin <sprite>", "coin", "gem <sprite>"},
  };
  // Text between a sprite tag and its closing tag stays as it is, while other tags do not protect
  // their content. In the last case the tag is never closed, and the word before it is still
  // replaced.
  for (const auto& c : cases)
    EXPECT_EQ(CoreExt::ReplaceWholeWord(c.original, c.word, "gem"), c.expected) << c.original;
  EXPECT_EQ(CoreExt::ReplaceWholeWord("Coin coin", "coin", "gem",
                                      std::regex::ECMAScript | std::regex::icase),
            "gem gem");
  // The word is a pattern.
  EXPECT_EQ(CoreExt::ReplaceWholeWord("cat cot cut", "c[ao]t", "x"), "x x cut");
}

TEST(CoreExtTest, RemoveNullEntriesTakesOutNeighbouringGaps) {
  int a = 1, b = 2;
  // The two adjacent nulls catch a loop that erases an entry and then steps over the one that
  // moved into its place.
  std::vector<int*> list{&a, nullptr, nullptr, &b, nullptr};
  EXPECT_TRUE(CoreExt::RemoveNullEntries(list));
  EXPECT_EQ(list, (std::vector<int*>{&a, &b}));
  // The result tells whether anything was removed, so a second run on the same list reports false.
  EXPECT_FALSE(CoreExt::RemoveNullEntries(list));
}

TEST(CoreExtTest, SafeDisposeEndsEveryPresentEntryAndKeepsTheList) {
  engine::Subject<int> subject;
  std::vector<engine::Subscription> subs;
  subs.push_back(subject.Subscribe([](int) {}));
  subs.push_back(subject.Subscribe([](int) {}));
  CoreExt::SafeDispose(subs);
  EXPECT_EQ(subject.SubscriberCount(), 0u);
  EXPECT_EQ(subs.size(), 2u);

  engine::Subscription kept = subject.Subscribe([](int) {});
  // A null pointer in the list must be passed over, and the entry after it still ended.
  std::vector<engine::Subscription*> pointers{nullptr, &kept};
  CoreExt::SafeDispose(pointers);
  EXPECT_FALSE(kept.IsActive());
}

class RemoveDuplicatesTest : public testsupport::CleanStartTest {};

TEST_F(RemoveDuplicatesTest, KeepsDistinctEntriesAndOptionallyAFreeSlot) {
  auto& scene = engine::Scene::Current();
  engine::SceneObject& a = scene.CreateObject("a");
  engine::SceneObject& b = scene.CreateObject("b");
  using W = engine::Weak<engine::SceneObject>;

  // The first occurrence of each object stays in its original order; the later copies and the
  // empty reference go.
  std::vector<W> list{&a, &b, &a, W{}, &b};
  CoreExt::RemoveDuplicates(list, /*removeNullRefs=*/true, /*editorEditing=*/false);
  EXPECT_EQ(list, (std::vector<W>{&a, &b}));

  list = {&a, &a};
  CoreExt::RemoveDuplicates(list, false, /*editorEditing=*/true);
  EXPECT_EQ(list, (std::vector<W>{&a, W{}}));  // a free slot for the editor

  list = {&a, W{}, &a};
  CoreExt::RemoveDuplicates(list, false, true);
  EXPECT_EQ(list, (std::vector<W>{&a, W{}}));  // it already has one

  list = {&a, &b};
  CoreExt::RemoveDuplicates(list, false, true);
  EXPECT_EQ(list, (std::vector<W>{&a, &b}));  // nothing removed, nothing added

  // The weak reference is taken while b is still alive; after the flush it refers to a destroyed
  // object.
  const W gone(&b);
  scene.Destroy(b);
  scene.FlushDestroyed();
  list = {&a, gone, &a};
  CoreExt::RemoveDuplicates(list, /*removeNullRefs=*/true, false);
  EXPECT_EQ(list, (std::vector<W>{&a}));  // destroyed entries count as absent
}

}  // namespace
