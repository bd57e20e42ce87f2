#include "game/content/JsonFile.h"

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "engine/core/CappedFile.h"
#include "game/content/JsonPointer.h"

namespace {

// The shipped files are a few KiB each; this is far beyond any hand-written one, and keeps a
// link to a device or a generated monster from filling the memory.
constexpr std::size_t kMaxFileBytes = std::size_t{16} << 20;

// Reads the document once more, without building it, to find keys written twice in one
// object and where they stand. (The parser's own callback would do it too, but it walks the
// whole enclosing list at the end of every object: quadratic in a long list of objects.)
class DuplicateKeyFinder {
 public:
  using Json = nlohmann::json;

  explicit DuplicateKeyFinder(ContentFile& file) : _file(file) {}

  bool null() { return Value(); }
  bool boolean(bool) { return Value(); }
  bool number_integer(Json::number_integer_t) { return Value(); }
  bool number_unsigned(Json::number_unsigned_t) { return Value(); }
  bool number_float(Json::number_float_t, const Json::string_t&) { return Value(); }
  bool string(Json::string_t&) { return Value(); }
  bool binary(Json::binary_t&) { return Value(); }
  bool start_object(std::size_t) { return Open(false); }
  bool start_array(std::size_t) { return Open(true); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(Json::string_t& key) {
    Container& object = _open.back();
    object.key = key;
    if (!object.keys.insert(object.key).second)
      _file.Report(Pointer(), "this key is written twice in the object; only one can count");
    return true;
  }
  // The syntax error is the full parse's to report; stop here.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    return false;
  }

 private:
  struct Container {
    bool isArray = false;
    int index = -1;   // of the array element being read
    std::string key;  // of the object member being read
    std::set<std::string> keys;
  };

  bool Value() {
    if (!_open.empty() && _open.back().isArray) ++_open.back().index;
    return true;
  }
  bool Open(bool isArray) {
    Value();
    _open.push_back({isArray});
    return true;
  }
  bool Close() {
    _open.pop_back();
    return true;
  }
  std::string Pointer() const {
    std::string pointer;
    for (const Container& c : _open)
      pointer = c.isArray ? JsonPointer(pointer, c.index) : JsonPointer(pointer, c.key);
    return pointer;
  }

  ContentFile& _file;
  std::vector<Container> _open;
};

// "line L, column C" of the byte the parser stopped at (counted from 1).
std::string LineAndColumn(const std::string& text, std::size_t byte) {
  const std::size_t end = std::min(byte == 0 ? 0 : byte - 1, text.size());
  std::size_t line = 1, lineStart = 0;
  for (std::size_t i = 0; i < end; ++i)
    if (text[i] == '\n') ++line, lineStart = i + 1;
  return "line " + std::to_string(line) + ", column " + std::to_string(end - lineStart + 1);
}

// The parser's words without its own prefix and position.
std::string SyntaxReason(const std::string& what) {
  const std::size_t column = what.find("column ");
  const std::size_t colon = column == std::string::npos ? column : what.find(": ", column);
  return colon == std::string::npos ? what : what.substr(colon + 2);
}

// Where the number `literal` stands: the parser gives no place for a number too large to
// hold, but it stops at the first one, and everything before it is sound JSON, so it is the
// first token written so outside a string.
std::size_t NumberAt(const std::string& text, const std::string& literal) {
  const auto partOfNumber = [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '+' || c == '.' ||
           c == 'e' || c == 'E';
  };
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (inString) {
      if (text[i] == '\\')
        ++i;
      else if (text[i] == '"')
        inString = false;
    } else if (text[i] == '"') {
      inString = true;
    } else if (text.compare(i, literal.size(), literal) == 0 &&
               (i == 0 || !partOfNumber(text[i - 1])) &&
               (i + literal.size() == text.size() || !partOfNumber(text[i + literal.size()]))) {
      return i;
    }
  }
  return text.size();
}

}  // namespace

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& path, ContentFile& file) {
  std::string text;
  try {
    text = engine::ReadCappedFile(path, kMaxFileBytes, "a content file");
  } catch (const engine::CappedFileError& e) {
    file.Report("", e.Reason());
    return std::nullopt;
  }
  DuplicateKeyFinder finder(file);
  nlohmann::json::sax_parse(text, &finder);
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    file.Report(LineAndColumn(text, e.byte), SyntaxReason(e.what()));
    return std::nullopt;
  } catch (const nlohmann::json::out_of_range& e) {
    // A number past what a double holds (1e400); the parser names it in quotes.
    const std::string what = e.what();
    const std::size_t open = what.find('\'');
    const std::string literal =
        open == std::string::npos ? "" : what.substr(open + 1, what.size() - open - 2);
    file.Report(LineAndColumn(text, NumberAt(text, literal) + 1),
                "the number " + literal + " is too large to be read");
    return std::nullopt;
  }
}
