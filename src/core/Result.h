#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace core {

// A value, or the message that says why there is none. For data from outside (files,
// texts): the reader returns a Result and the caller decides what to log and do.
//
//   Result<PuzzleData> puzzle = PuzzleData::FromText(text, 0, "easy");
//   if (!puzzle) { Log::Error(puzzle.Error()); return; }
//   use(puzzle.Value());
//
// Reading Value() of an error is a programmer error and aborts with the message.
template <typename T>
class [[nodiscard]] Result {
public:
    static Result Ok(T value) { return Result(std::move(value)); }
    static Result Fail(std::string message) { return Result(std::nullopt, std::move(message)); }

    bool IsOk() const { return value.has_value(); }
    explicit operator bool() const { return IsOk(); }

    const T& Value() const&
    {
        CheckHasValue();
        return *value;
    }
    T& Value() &
    {
        CheckHasValue();
        return *value;
    }
    T&& Value() &&
    {
        CheckHasValue();
        return std::move(*value);
    }
    const T* operator->() const
    {
        CheckHasValue();
        return &*value;
    }
    T* operator->()
    {
        CheckHasValue();
        return &*value;
    }

    // Empty for a value.
    const std::string& Error() const { return error; }

private:
    explicit Result(T v) : value(std::move(v)) {}
    Result(std::nullopt_t, std::string message) : error(std::move(message)) {}

    void CheckHasValue() const
    {
        if (!value) {
            std::fprintf(stderr, "Result::Value() read on an error: %s\n", error.c_str());
            std::abort();
        }
    }

    std::optional<T> value;
    std::string error;
};

// Success or the message that says what failed.
template <>
class [[nodiscard]] Result<void> {
public:
    static Result Ok() { return Result(""); }
    static Result Fail(std::string message) { return Result(std::move(message), false); }

    bool IsOk() const { return ok; }
    explicit operator bool() const { return ok; }
    const std::string& Error() const { return error; }

private:
    explicit Result(std::string) : ok(true) {}
    Result(std::string message, bool) : ok(false), error(std::move(message)) {}

    bool ok;
    std::string error;
};

}  // namespace core
