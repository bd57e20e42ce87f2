#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "game/content/ContentProblem.h"
#include "game/content/GameContent.h"

// What loading a content folder gives: the whole content, or every problem found in it;
// never both, never a part.
class ContentLoadResult {
 public:
  explicit ContentLoadResult(GameContent content) : _content(std::move(content)) {}
  explicit ContentLoadResult(std::vector<ContentProblem> problems)
      : _problems(std::move(problems)) {}

  explicit operator bool() const { return _content.has_value(); }
  // The content; only when loading succeeded.
  const GameContent& Content() const { return _content.value(); }
  GameContent TakeContent() { return std::move(_content.value()); }
  const std::vector<ContentProblem>& Problems() const { return _problems; }

 private:
  std::optional<GameContent> _content;
  std::vector<ContentProblem> _problems;
};
