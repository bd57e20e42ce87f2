#pragma once

#include <cstddef>
#include <random>
#include <string>

// Changes one value of a JSON document the way a slip of a designer's hand or a hostile file
// would: a wrong value of the right type (huge, negative, tiny, empty, long), a value of
// another shape, deep nesting, a key left out, added or misspelt, a list element repeated,
// removed or emptied. The text grows to at most `room` bytes, and nothing on the way is much
// larger. False, and the text untouched, when the text is no JSON document, too deeply nested
// to rewrite safely, or the change would not fit.
bool MutateJsonValue(std::string& text, std::size_t room, std::minstd_rand& random);
