/*
 * Turns the text of an input script into a list of commands, or into one message about the first
 * line that cannot be read. ParseInputScript cuts the text into lines and strips comments and
 * blanks; ParseLine then takes the first word and picks the reader for the rest. Along the way the
 * pieces are views into the caller's text, and only what a command stores (its text or key name)
 * is copied, so the result outlives that text. Line readers report errors without a position;
 * ParseInputScript puts the line number in front.
 */
#include "app/InputScriptParser.h"

#include <cctype>
#include <optional>
#include <string>

#include "core/Format.h"
#include "core/Utilities.h"
#include "core/NumberText.h"

using namespace core;

namespace app {

namespace {

using Kind = ScriptCommand::Kind;

// The casts matter: isspace is undefined for negative values, which a plain char may hold for
// bytes above 127. A carriage return counts as space, so scripts with CRLF line ends read the
// same.
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::string_view WithoutComment(std::string_view line)
{
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A '#' inside a word is kept, so names may contain it: "tap Board/Cell#3" stays whole,
        // while "tap Board #3" becomes "tap Board ".
        const bool startsWord = i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]));
        if (line[i] == '#' && startsWord)
            return line.substr(0, i);
    }
    return line;
}

// Splits off the first space-separated word; `rest` keeps what follows, trimmed.
std::string_view TakeWord(std::string_view& rest)
{
    rest = Trim(rest);
    std::size_t end = 0;
    while (end < rest.size() && !std::isspace(static_cast<unsigned char>(rest[end]))) ++end;
    // The word stays valid when `rest` moves on, since both are views of the same text. From "drag
    // 10 20" it is "drag" and `rest` becomes "10 20"; from blank input both end up empty.
    const std::string_view word = rest.substr(0, end);
    rest = Trim(rest.substr(end));
    return word;
}

std::optional<double> ParseNumber(std::string_view word)
{
    return Utilities::TextToDouble(word);
}

// Only `s` is lowered, so `prefix` must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix)
{
    if (s.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i])
            return false;
    }
    return true;
}

KeyChord ParseChord(std::string_view text)
{
    KeyChord chord;
    // A modifier prefix counts only when a key name follows it ("key +" stays a plus).
    for (bool stripped = true; stripped;) {
        stripped = false;
        // One pass tries the prefixes in this fixed order, so other orders need the outer loop:
        // "shift+ctrl+z" loses "shift+" in the first pass and "ctrl+" in the second, a third finds
        // nothing, and the name is "z".
        for (auto [prefix, flag] : {std::pair<std::string_view, bool*>{"ctrl+", &chord.ctrl},
                                    {"shift+", &chord.shift},
                                    {"alt+", &chord.alt}}) {
            if (text.size() > prefix.size() && StartsWithNoCase(text, prefix)) {
                *flag = true;
                text.remove_prefix(prefix.size());
                stripped = true;
            }
        }
    }
    chord.name = std::string(text);
    return chord;
}

// What a line reader returns: either a command with an empty error, or no command and the reason.
struct LineParse {
    std::optional<ScriptCommand> command;
    std::string error;
};

LineParse Fail(std::string message)
{
    return LineParse{std::nullopt, std::move(message)};
}

// Reads exactly `count` numbers from `rest` into `out`.
bool ReadNumbers(std::string_view rest, std::initializer_list<double*> out)
{
    for (double* target : out) {
        // `rest` is this function's own copy of the view, so taking words leaves the caller's
        // unchanged. On failure some targets may already be written; callers then drop them all.
        const std::optional<double> number = ParseNumber(TakeWord(rest));
        if (!number)
            return false;
        *target = *number;
    }
    // Words left over are an error too: "wait 1 2" is refused rather than read as "wait 1".
    return rest.empty();
}

LineParse ParseTapAt(std::string_view rest, ScriptCommand command)
{
    command.kind = Kind::TapAt;
    double x = 0.0;
    double y = 0.0;
    if (!ReadNumbers(rest, {&x, &y}))
        return Fail("tap-at needs two numbers: tap-at X Y");
    command.x1 = static_cast<float>(x);
    command.y1 = static_cast<float>(y);
    return LineParse{command, ""};
}

LineParse ParseDrag(std::string_view rest, ScriptCommand command)
{
    command.kind = Kind::Drag;
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0, seconds = 0.0;
    // Zero seconds is allowed; the runner then jumps to the end point on the frame after the
    // press.
    if (!ReadNumbers(rest, {&x1, &y1, &x2, &y2, &seconds}) || seconds < 0.0) {
        return Fail("drag needs five numbers: drag X1 Y1 X2 Y2 SECONDS (SECONDS >= 0)");
    }
    command.x1 = static_cast<float>(x1);
    command.y1 = static_cast<float>(y1);
    command.x2 = static_cast<float>(x2);
    command.y2 = static_cast<float>(y2);
    command.seconds = seconds;
    return LineParse{command, ""};
}

LineParse ParseWait(std::string_view rest, ScriptCommand command)
{
    command.kind = Kind::Wait;
    double seconds = 0.0;
    if (!ReadNumbers(rest, {&seconds}) || seconds < 0.0) {
        return Fail("wait needs one number of seconds >= 0: wait SECONDS");
    }
    command.seconds = seconds;
    return LineParse{command, ""};
}

LineParse ParseKey(std::string_view rest, ScriptCommand command,
                   const std::function<bool(std::string_view)>& isKnownKey)
{
    command.kind = Kind::Key;
    if (rest.empty())
        return Fail("key needs a key name: key NAME");
    // The whole rest of the line is the chord, so key names with spaces work. The check below sees
    // the name without its modifiers, and a misspelt key fails before the game starts instead of
    // in mid-run.
    command.key = ParseChord(rest);
    if (!isKnownKey(command.key.name)) {
        return Fail(Utilities::Format("unknown key \"{0}\"", Utilities::Excerpt(command.key.name)));
    }
    return LineParse{command, ""};
}

LineParse ParseLine(std::string_view line, int number, const std::function<bool(std::string_view)>& isKnownKey)
{
    std::string_view rest = line;
    const std::string_view word = TakeWord(rest);
    ScriptCommand command;
    // Set before any reader runs, because each takes the command by value and returns its own
    // filled copy.
    command.line = number;
    // Both helpers capture `rest` by reference after the command word was taken off, so they see
    // just the arguments.
    auto withText = [&](Kind kind, std::string_view what) {
        if (rest.empty())
            return Fail(Utilities::Format("{0} needs {1}", word, what));
        command.kind = kind;
        command.text = std::string(rest);
        return LineParse{command, ""};
    };
    auto bare = [&](Kind kind) {
        if (!rest.empty())
            return Fail(Utilities::Format("{0} takes no argument", Utilities::Excerpt(word)));
        command.kind = kind;
        return LineParse{command, ""};
    };
    // Command words match exactly, case included: "Tap" ends at the unknown command below.
    if (word == "tap")
        return withText(Kind::Tap, "an object path");
    if (word == "screenshot")
        return withText(Kind::Screenshot, "a file name");
    if (word == "dump")
        return withText(Kind::Dump, "a file name");
    if (word == "pause")
        return bare(Kind::Pause);
    if (word == "resume")
        return bare(Kind::Resume);
    if (word == "quit")
        return bare(Kind::Quit);
    if (word == "tap-at")
        return ParseTapAt(rest, command);
    if (word == "drag")
        return ParseDrag(rest, command);
    if (word == "wait")
        return ParseWait(rest, command);
    if (word == "key")
        return ParseKey(rest, command, isKnownKey);
    return Fail(Utilities::Format("unknown command \"{0}\"", Utilities::Excerpt(word)));
}

}  // namespace

Result<std::vector<ScriptCommand>> ParseInputScript(std::string_view text,
                                                    const std::function<bool(std::string_view)>& isKnownKey)
{
    std::vector<ScriptCommand> commands;
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // Without a newline `end` is npos: the line was all that remained, and the empty view ends
        // the loop. A final newline adds no extra line.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Counted before blank and comment lines are skipped, so the number matches what an editor
        // shows.
        ++number;
        // A NUL would cut the line short wherever it is passed on as a C string (a path, a
        // file name), so the command would act on something else than the line shows.
        if (line.find('\0') != std::string_view::npos) {
            return Result<std::vector<ScriptCommand>>::Fail(
                Utilities::Format("line {0}: a NUL byte is not allowed in a script", number));
        }
        // The comment goes first so that Trim also removes the space before it: "wait 2  # settle"
        // becomes "wait 2".
        const std::string_view content = Trim(WithoutComment(line));
        if (content.empty())
            continue;
        LineParse parsed = ParseLine(content, number, isKnownKey);
        if (!parsed.command) {
            return Result<std::vector<ScriptCommand>>::Fail(Utilities::Format("line {0}: {1}", number, parsed.error));
        }
        commands.push_back(std::move(*parsed.command));
    }
    return Result<std::vector<ScriptCommand>>::Ok(std::move(commands));
}

}  // namespace app
