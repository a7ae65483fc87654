#pragma once

#include <string>
#include <string_view>

#include "core/Format.h"
#include "core/NumberText.h"
#include "core/SaveValue.h"

namespace core {

namespace Utilities {

// The save file's JSON writer. Maps keep their insertion order; no white space anywhere;
// integers in decimal ("-1"); floats as FloatToText gives them ("0", "83.5", "1234.568");
// none as null.
//
// Texts and keys are copied as they are, except that a double quote, a backslash and the
// control characters below 0x20 are escaped (\" \\ \n \t ... \u00XX): a player-visible text
// with a quote must not make the whole save file unreadable. Texts without those characters
// come out byte for byte as given.
//
// With addQuoteEscapes, the output is escaped once more so that it can be placed inside a
// quoted JSON string: every quote the writer emits becomes \" (and the escapes above are
// doubled, so the nested text still decodes to the original).
std::string ConvertToJsonString(const SaveValue& data, bool addQuoteEscapes);

// Outside input as a message may echo it: at most `maxBytes` of it (cut at a character
// boundary), then "... (N bytes)" when it was longer, so a huge bad line is not copied whole.
std::string Excerpt(std::string_view text, std::size_t maxBytes = 60);

// Play time as text: minutes (at least two digits, never wrapped into hours), a colon,
// seconds (two digits). 0 -> "00:00", 61.2 -> "01:01", 3725 -> "62:05", 6000 -> "100:00".
// NaN reads as 0; values beyond the range of an int of minutes are clamped.
std::string FormatTimer(float elapsedTime);

}  // namespace Utilities

}  // namespace core
