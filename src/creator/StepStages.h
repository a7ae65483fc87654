#pragma once

#include <string>
#include <vector>

#include "creator/CandidateGrid.h"
#include "creator/LogicStep.h"

namespace creator {

// Explain in stages: the first look at a step shows only where to look (its technique and
// one house); the second the pattern, the cells it changes and its sentence. These read any
// step the finder returns, whatever its technique.

// The house to look at: the first the step reasons in, else the box of its first pattern
// cell (or of its first change).
House HouseToLook(const LogicStep& step, const CandidateGrid& grid);

// "Hidden single: look at row 4."
std::string DescribeWhereToLook(const LogicStep& step, const CandidateGrid& grid);

// For a colouring step, the colour (0 or 1) of each pattern cell, in pattern order: two
// cells joined by a strong link of the step's digit (the only two places in a house) get
// different colours. Empty for a step that colours nothing.
std::vector<int> PatternColours(const LogicStep& step, const CandidateGrid& grid);

// True when the step's pattern is a chain from end to end, to be shown numbered in order.
bool PatternIsChain(const LogicStep& step);

}  // namespace creator
