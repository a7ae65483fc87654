/*
 * Cuts text by moving an index over it and returning views, so nothing is copied and the caller's
 * characters must outlive the results.
 */
#include "core/TextSplit.h"

#include <algorithm>

namespace core {

namespace TextSplit {

namespace {

// The C locale's white space, which `>>` skips.
bool IsSpace(char c)
{
    // Tab, \n, \v, \f and \r have the adjacent codes 9 to 13, so one range covers them.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::size_t SkipSpace(std::string_view text, std::size_t at)
{
    while (at < text.size() && IsSpace(text[at]))
        ++at;
    return at;
}

std::size_t WordEnd(std::string_view text, std::size_t at)
{
    while (at < text.size() && !IsSpace(text[at]))
        ++at;
    return at;
}

}  // namespace

std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    for (std::size_t at = SkipSpace(text, 0); at < text.size(); at = SkipSpace(text, at)) {
        const std::size_t end = WordEnd(text, at);
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

std::vector<std::string_view> Pieces(std::string_view text, char delimiter)
{
    std::vector<std::string_view> pieces;
    std::size_t at = 0;
    while (at < text.size()) {
        // `find` gives npos when no delimiter is left, and `min` turns that into the end of the
        // text. For "a,,b" the pieces start at 0, 2 and 3, and `at` then becomes 5, which ends the
        // loop.
        const std::size_t end = std::min(text.find(delimiter, at), text.size());
        pieces.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return pieces;
}

// On false, `word` and `rest` are left untouched. "go  on\nx" gives "go" and "  on".
bool FirstWordAndRest(std::string_view text, std::string_view& word, std::string_view& rest)
{
    const std::size_t begin = SkipSpace(text, 0);
    if (begin == text.size())
        return false;
    const std::size_t end = WordEnd(text, begin);
    word = text.substr(begin, end - begin);
    rest = text.substr(end);
    rest = rest.substr(0, rest.find('\n'));
    return true;
}

}  // namespace TextSplit

}  // namespace core
