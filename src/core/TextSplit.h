#pragma once

#include <string_view>
#include <vector>

namespace core {

// Text cut into pieces as the standard streams would cut it (`>>` into strings, `getline`), without
// the streams: in the browser build they pull the whole of the library's locale support in.
namespace TextSplit {

// The words between runs of white space (space, \t, \n, \v, \f, \r).
std::vector<std::string_view> Words(std::string_view text);

// The pieces between `delimiter`s, as `getline` reads them: "a,,b" -> a, "", b; a delimiter at the
// very end ends the last piece and starts none; "" -> none.
std::vector<std::string_view> Pieces(std::string_view text, char delimiter);

// The first word, and what follows it up to the end of the line (as `getline` reads it after a
// `>>`: the white space after the word included). No word: false.
bool FirstWordAndRest(std::string_view text, std::string_view& word, std::string_view& rest);

}  // namespace TextSplit

}  // namespace core
