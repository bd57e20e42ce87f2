#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace testsupport {

// A component that writes every lifecycle hook it receives into a shared journal as
// "<tag>.<Hook>".
class Recorder : public engine::Component {
 public:
  Recorder(std::vector<std::string>& journal, std::string tag)
      : _journal(journal), _tag(std::move(tag)) {}

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  void Note(const char* hook) { _journal.push_back(_tag + "." + hook); }

 private:
  std::vector<std::string>& _journal;
  std::string _tag;
};

}  // namespace testsupport
