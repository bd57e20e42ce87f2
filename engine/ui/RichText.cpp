/*
 * Cuts marked-up text into runs of one style in a single pass from left to right. Parse finds each
 * '<' with the next '>', ParseTag classifies what lies between, and a stack of complete styles
 * tracks the nesting: an accepted opening tag pushes a changed copy, a matching closing tag pops
 * it. Text is emitted with the style on top, and a refused tag simply stays part of the text
 * around it.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <charconv>
#include <optional>

#include "engine/core/FloatText.h"

namespace engine {
namespace {

struct Style {
  bool bold = false;
  bool hasColor = false;
  glm::vec4 color{1.f};
  float size = 0.f;
};

enum class TagKind { None, Bold, Color, Size };

struct Tag {
  TagKind kind = TagKind::None;
  bool closing = false;
  glm::vec4 color{1.f};
  float size = 0.f;
};

bool ParseHex(std::string_view hex, glm::vec4& color) {
  if (hex.size() != 6 && hex.size() != 8) return false;
  std::array<float, 4> channels{1.f, 1.f, 1.f, 1.f};
  // Two digits make one channel: 80 is 128 / 255, about 0.5. With six digits the alpha keeps its
  // initial 1.
  for (std::size_t i = 0; i < hex.size() / 2; ++i) {
    unsigned value = 0;
    const char* first = hex.data() + i * 2;
    auto [end, error] = std::from_chars(first, first + 2, value, 16);
    // The end is checked as well because from_chars accepts a valid start: "1G" parses as 1 but
    // stops after one character.
    if (error != std::errc() || end != first + 2) return false;
    channels[i] = static_cast<float>(value) / 255.f;
  }
  color = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

bool ParseColor(std::string_view value, glm::vec4& color) {
  if (!value.empty() && value.front() == '#') return ParseHex(value.substr(1), color);
  struct Named {
    std::string_view name;
    glm::vec4 color;
  };
  static constexpr std::array<Named, 6> kNames{{{"white", {1, 1, 1, 1}},
                                                {"black", {0, 0, 0, 1}},
                                                {"red", {1, 0, 0, 1}},
                                                {"green", {0, 1, 0, 1}},
                                                {"blue", {0, 0, 1, 1}},
                                                {"yellow", {1, 0.92f, 0.016f, 1}}}};
  for (const Named& named : kNames)
    if (named.name == value) {
      color = named.color;
      return true;
    }
  return false;
}

// `body` is what stands between '<' and '>'.
Tag ParseTag(std::string_view body) {
  Tag tag;
  if (!body.empty() && body.front() == '/') {
    tag.closing = true;
    body.remove_prefix(1);
    if (body == "b")
      tag.kind = TagKind::Bold;
    else if (body == "color")
      tag.kind = TagKind::Color;
    else if (body == "size")
      tag.kind = TagKind::Size;
    return tag;
  }
  if (body == "b") {
    tag.kind = TagKind::Bold;
  } else if (body.starts_with("color=")) {
    // A colour that fails to parse leaves the kind at None, which makes Parse keep the tag as
    // text.
    if (ParseColor(body.substr(6), tag.color)) tag.kind = TagKind::Color;
  } else if (body.starts_with("size=")) {
    const std::string_view number = body.substr(5);
    // Zero is refused because size 0 in a run means the label's own font size.
    if (const std::optional<float> size = engine::FloatText::Parse(number); size && *size > 0.f) {
      tag.kind = TagKind::Size;
      tag.size = *size;
    }
  }
  return tag;
}

}  // namespace

// For "<b>hi</b>!" this gives a bold run at 3 of length 2 and a plain run at 9 of length 1:
// offsets count the markup.
void RichText::Parse(std::string_view text, std::vector<Run>& out) {
  out.clear();
  // Level 0 is the unstyled base, hence one slot more than the tags that may nest.
  std::array<Style, kMaxDepth + 1> stack{};
  std::array<TagKind, kMaxDepth + 1> opened{};
  int depth = 0;

  auto emit = [&](std::size_t begin, std::size_t length) {
    // Neighbouring tags such as <b><size=30> have nothing between them and must not produce an
    // empty run.
    if (length == 0) return;
    const Style& s = stack[static_cast<std::size_t>(depth)];
    if (!out.empty()) {
      Run& last = out.back();
      if (last.begin + last.length == begin && last.bold == s.bold && last.hasColor == s.hasColor &&
          last.color == s.color && last.size == s.size) {
        last.length += length;
        return;
      }
    }
    out.push_back({begin, length, s.bold, s.hasColor, s.color, s.size});
  };

  std::size_t i = 0;
  std::size_t textStart = 0;
  while (i < text.size()) {
    if (text[i] != '<') {
      ++i;
      continue;
    }
    const std::size_t close = text.find('>', i + 1);
    // With no '>' left there can be no further tag, so the rest goes out as text after the loop.
    if (close == std::string_view::npos) break;
    const Tag tag = ParseTag(text.substr(i + 1, close - i - 1));
    bool applied = false;
    if (tag.kind != TagKind::None && !tag.closing && depth < kMaxDepth) {
      // The text before the tag goes out while depth still points at the old style, since emit
      // reads the top of the stack.
      emit(textStart, i - textStart);
      // Copying the enclosing style makes nesting add up: in <b><size=30>x</size></b> the x is
      // both bold and of size 30.
      Style next = stack[static_cast<std::size_t>(depth)];
      if (tag.kind == TagKind::Bold) next.bold = true;
      if (tag.kind == TagKind::Color) {
        next.hasColor = true;
        next.color = tag.color;
      }
      if (tag.kind == TagKind::Size) next.size = tag.size;
      ++depth;
      stack[static_cast<std::size_t>(depth)] = next;
      opened[static_cast<std::size_t>(depth)] = tag.kind;
      applied = true;
    } else if (tag.kind != TagKind::None && tag.closing && depth > 0 &&
               opened[static_cast<std::size_t>(depth)] == tag.kind) {
      emit(textStart, i - textStart);
      --depth;
      applied = true;
    }
    i = close + 1;
    // After a refused tag the start stays put, so the tag's characters go out with the text around
    // them.
    if (applied) textStart = i;
  }
  // Text without tags becomes one unstyled run here, and empty text gives none.
  emit(textStart, text.size() - textStart);
}

}  // namespace engine
