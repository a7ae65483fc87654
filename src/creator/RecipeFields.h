#pragma once

#include <optional>
#include <string>
#include <vector>

#include "creator/RatingRange.h"

namespace creator {

// Readers of the fields a puzzle recipe shares with sudoku-maker's options; each returns the
// problem, naming the option, or nothing when the field reads.

// Every strategy's name, ", " between them.
std::string StrategyNames();
// "a,b,c" -> one flag per strategy (StrategyCount entries); the problem names the first
// unknown name.
std::optional<std::string> ReadStrategyList(const std::string& option, const std::string& list,
                                            std::vector<bool>& flags);
// "N" or "N-M", tiers 1 ... 5, into kept's tier range.
std::optional<std::string> ReadTiers(const std::string& text, RatingRange& kept);

}  // namespace creator
