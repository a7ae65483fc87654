/*
 * Prints and sums grading figures, walking the totals in Strategy order.
 */
#include "creator/GradeReport.h"

namespace creator {

std::string GradeReport::ToString() const
{
    std::string text = "totalSteps: " + std::to_string(totalSteps) + "\n";
    text += std::string(NakedSingleReportLabel) + std::to_string(totalNakedSingles) + "\n";
    for (int i = 0; i < StrategyCount; ++i) {
        // The number follows the label directly, so any spacing between them has to be part of the
        // label.
        text += std::string(StrategyReportLabel(static_cast<Strategy>(i))) + std::to_string(totals[i]) + "\n";
    }
    return text;
}

void GradeReport::Add(const GradeReport& other)
{
    totalSteps += other.totalSteps;
    totalNakedSingles += other.totalNakedSingles;
    for (int i = 0; i < StrategyCount; ++i) {
        // Index i means the same strategy in both reports.
        totals[i] += other.totals[i];
    }
}

}  // namespace creator
