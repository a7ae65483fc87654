/*
 * Measures the shipped themes' colours by calculation, without starting a game session. Palette
 * turns a theme into opaque colours by id; from there one path goes through Luminance to a
 * contrast ratio, the other through Simulate and Lab to a colour distance. Each check searches for
 * its worst pair and holds that one to the limit, so a failure names the pair to change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "GameSession.h"
#include "services/Theme.h"

// The shipped themes against the eye: the contrast of the board's numbers, notes and marks
// with every state a cell can be in (WCAG 2 contrast ratio), and the cell states told apart
// under simulated colour blindness (Machado, Oliveira and Fernandes 2009, severity 1, in
// linear RGB; CIE 1976 ΔE in CIELAB, D65).
namespace {

using engine::Color;
using Rgb = std::array<double, 3>;

double Linear(double c)
{
    // Undoes the sRGB encoding of a channel in 0..1: a straight line near black, a power curve
    // above it.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Encoded(double c)
{
    // The simulation matrices have negative entries and some above 1, so a channel can leave 0..1:
    // pure blue under protanopia gives red -0.204868, which becomes 0.
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055;
}

double Luminance(const Rgb& c)
{
    return 0.2126 * Linear(c[0]) + 0.7152 * Linear(c[1]) + 0.0722 * Linear(c[2]);
}

double Contrast(const Rgb& a, const Rgb& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // Lighter over darker, so the order of the arguments does not matter. The 0.05 keeps black
    // from dividing by zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

using Matrix = std::array<Rgb, 3>;

struct Vision {
    const char* name;
    // One row per output channel; the columns weigh linear red, green and blue.
    Matrix matrix;
};

// The identity entry sends unsimulated colours through the same loop. Every row sums to about 1,
// so greys stay grey.
const std::array<Vision, 4> kVisions{{
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia", {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia", {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia", {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
}};

Rgb Simulate(const Rgb& c, const Matrix& m)
{
    // The matrices apply to linear light, so channels are decoded first and encoded again
    // afterwards, because Lab decodes its input itself.
    const Rgb lin{Linear(c[0]), Linear(c[1]), Linear(c[2])};
    Rgb out{};
    for (std::size_t i = 0; i < 3; ++i) {
        out[i] = Encoded(m[i][0] * lin[0] + m[i][1] * lin[1] + m[i][2] * lin[2]);
    }
    return out;
}

Rgb Lab(const Rgb& c)
{
    const double r = Linear(c[0]);
    const double g = Linear(c[1]);
    const double b = Linear(c[2]);
    // Dividing x and z by the D65 white point brings white to about 1 on all three axes, which
    // gives L = 100 and a and b near 0.
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    // Near zero a straight line replaces the cube root; f(0) = 16/116 makes black come out at L =
    // 0.
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

double DeltaE(const Rgb& a, const Rgb& b)
{
    const Rgb la = Lab(a);
    const Rgb lb = Lab(b);
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

// A theme's colours by item id; translucent tints as the cell shows them, over its default.
class Palette {
public:
    Palette(const services::ThemeSettings& settings, const services::Theme& theme)
    {
        // Ids and colours are paired by index, up to the shorter list. An id left without a colour
        // shows up as a failure in At when it is asked for.
        for (std::size_t i = 0; i < settings.itemIds.size() && i < theme.themeColors.size(); ++i) {
            colors[settings.itemIds[i]] = theme.themeColors[i];
        }
    }

    // The contrast and distance formulas need opaque colours. The default laid over itself comes
    // out unchanged, whatever its alpha.
    Rgb Solid(const std::string& id) const { return Over(At(id), At("cell_default")); }

private:
    static Rgb Over(const Color& top, const Color& under)
    {
        // Blends the encoded values, not linear light: 0.8 at alpha 0.25 over 0.4 gives 0.2 + 0.3
        // = 0.5.
        const double a = top.a;
        return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a)};
    }

    Color At(const std::string& id) const
    {
        const auto found = colors.find(id);
        if (found == colors.end()) {
            // Marks the test failed without stopping it, so one run reports other absent ids too.
            ADD_FAILURE() << "no colour " << id;
            return Color();
        }
        return found->second;
    }

    std::map<std::string, Color> colors;
};

// Every background a cell can show: plain, its row/column/box, the same number, selected, a
// clash, an explained step's house and pattern.
const std::vector<std::string> kCellStates{"cell_default",     "cell_selected_secondary", "cell_highlighted",
                                           "cell_selected_primary", "cell_clash",       "step_house",
                                           "step_pattern"};
const std::vector<std::string> kNumbers{"number_clue", "number_placed", "number_hint", "number_incorrect"};
// Notes and the marks drawn over a cell (the wrong number's bar has the wrong number's colour).
const std::vector<std::string> kMarks{"note_text", "clash_mark", "selection_ring", "step_target", "number_incorrect"};

double WorstContrast(const Palette& palette, const std::vector<std::string>& fronts, std::string& where)
{
    // Far above the largest possible ratio, 21, so the first pair compared always replaces it and
    // fills in the names.
    double worst = 1e9;
    for (const std::string& front : fronts) {
        for (const std::string& state : kCellStates) {
            const double ratio = Contrast(palette.Solid(front), palette.Solid(state));
            if (ratio < worst) {
                worst = ratio;
                where = front + " on " + state;
            }
        }
    }
    return worst;
}

TEST(ThemeColours, ThereAreThreeThemesAndHighContrastIsOne)
{
    const services::ThemeSettings& themes = scenetest::GameSession::ShippedData().themes;
    std::vector<std::string> names;
    for (const services::Theme& theme : themes.themes) {
        names.push_back(theme.name);
    }
    EXPECT_GE(names.size(), 3u);
    EXPECT_NE(std::find(names.begin(), names.end(), "High contrast"), names.end());
}

TEST(ThemeColours, HighContrastNumbersReachSevenToOneAndNotesAndMarksFourAndAHalf)
{
    const services::ThemeSettings& themes = scenetest::GameSession::ShippedData().themes;
    for (const services::Theme& theme : themes.themes) {
        if (theme.name != "High contrast") {
            continue;
        }
        const Palette palette(themes, theme);
        std::string where;
        // The call sets the pair's names before the message is streamed, which happens just on
        // failure.
        EXPECT_GE(WorstContrast(palette, kNumbers, where), 7.0) << where;
        EXPECT_GE(WorstContrast(palette, kMarks, where), 4.5) << where;
        std::cout << "High contrast: numbers >= " << WorstContrast(palette, kNumbers, where) << ":1, notes and marks >= "
                  << WorstContrast(palette, kMarks, where) << ":1\n";
        // Reaching the end of the loop means no theme had the name; without the failure there, a
        // renamed theme would pass unchecked.
        return;
    }
    FAIL() << "no High contrast theme";
}

TEST(ThemeColours, EveryThemesCellStatesStayApartUnderColourBlindness)
{
    const services::ThemeSettings& themes = scenetest::GameSession::ShippedData().themes;
    for (const services::Theme& theme : themes.themes) {
        const Palette palette(themes, theme);
        for (const Vision& vision : kVisions) {
            double worst = 1e9;
            std::string pair;
            for (std::size_t i = 0; i < kCellStates.size(); ++i) {
                // Starting at i + 1 takes each pair once and never a state with itself, whose
                // distance of 0 would fail: seven states make 21 pairs.
                for (std::size_t j = i + 1; j < kCellStates.size(); ++j) {
                    // Tints are blended before the simulation, since the eye receives the blended
                    // colour.
                    const double delta = DeltaE(Simulate(palette.Solid(kCellStates[i]), vision.matrix),
                                                Simulate(palette.Solid(kCellStates[j]), vision.matrix));
                    if (delta < worst) {
                        worst = delta;
                        pair = kCellStates[i] + " / " + kCellStates[j];
                    }
                }
            }
            EXPECT_GE(worst, 10.0) << theme.name << ", " << vision.name << ": " << pair;
            std::cout << theme.name << ", " << vision.name << ": smallest ΔE " << worst << " (" << pair << ")\n";
        }
    }
}

}  // namespace
