#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "game/content/ContentProblem.h"

// The file being read and the list its problems go to. Lives as long as the reading of the
// file; the list belongs to the loader.
class ContentFile {
 public:
  ContentFile(std::string name, std::vector<ContentProblem>& problems)
      : _name(std::move(name)), _problems(problems), _firstProblem(problems.size()) {}

  const std::string& Name() const { return _name; }
  void Report(std::string place, std::string reason) {
    _problems.push_back({_name, std::move(place), std::move(reason)});
  }
  // Whether anything has been reported for this file since it was opened.
  bool HasProblems() const { return _problems.size() > _firstProblem; }

 private:
  std::string _name;
  std::vector<ContentProblem>& _problems;
  std::size_t _firstProblem;
};
