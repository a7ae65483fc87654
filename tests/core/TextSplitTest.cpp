/*
 * Compares the cuts of core::TextSplit with those of the standard streams, which the helpers run
 * on the same sample texts to get the expected words and pieces.
 */
#include "core/TextSplit.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The texts that replaced stream reading must be cut exactly as the streams cut them.
const std::vector<std::string> kTexts = {
    "",
    " ",
    "a",
    "daily --box 3 --seed 7",
    "  lead and trail  ",
    "tabs\tand\nnewlines\r\nand\vvertical\fform",
    "a,,b,",
    ",",
    "one line\n",
    "two\n\nlines",
    "word\n--box 3",
    "word \t rest of it \r",
    std::string("nul\0inside words", 16),
};

// A NUL is not whitespace to the stream, so "nul\0inside" stays one word.
std::vector<std::string> StreamWords(const std::string& text)
{
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}

// getline gives no empty piece after a final delimiter: "a,,b," yields "a", "" and "b", "," yields
// one empty piece, and an empty text yields none.
std::vector<std::string> StreamPieces(const std::string& text, char delimiter)
{
    std::istringstream stream(text);
    std::vector<std::string> pieces;
    for (std::string piece; std::getline(stream, piece, delimiter);)
        pieces.push_back(piece);
    return pieces;
}

std::vector<std::string> Strings(const std::vector<std::string_view>& views)
{
    return {views.begin(), views.end()};
}

TEST(TextSplit, CutsAsTheStreamsDo)
{
    for (const std::string& text : kTexts) {
        EXPECT_EQ(Strings(core::TextSplit::Words(text)), StreamWords(text)) << '"' << text << '"';
        for (const char delimiter : {'\n', ','}) {
            EXPECT_EQ(Strings(core::TextSplit::Pieces(text, delimiter)), StreamPieces(text, delimiter))
                << '"' << text << "\" at '" << delimiter << "'";
        }
        std::istringstream stream(text);
        std::string streamWord;
        std::string streamRest;
        // Reading the word leaves the whitespace after it in the stream, so the rest keeps its
        // leading blanks but ends at the first newline: "word\n--box 3" has an empty rest. For "a"
        // getline fails and the rest stays empty.
        const bool streamFound = static_cast<bool>(stream >> streamWord);
        if (streamFound)
            std::getline(stream, streamRest);
        std::string_view word;
        std::string_view rest;
        ASSERT_EQ(core::TextSplit::FirstWordAndRest(text, word, rest), streamFound) << '"' << text << '"';
        // Without a word, as in " ", only the false result is checked, not what the two views
        // hold.
        if (streamFound) {
            EXPECT_EQ(word, streamWord) << '"' << text << '"';
            EXPECT_EQ(rest, streamRest) << '"' << text << '"';
        }
    }
}

}  // namespace
