/*
 * Reads popup settings from parsed JSON into checked records and copies them onto popups. The
 * reading helpers return an error text, or nothing on success, and LoadPopupRecords turns the
 * first such text into a failed Result, so a partly read list is never handed out. An absent
 * optional field keeps its default, while one that is present must be valid.
 */
#include "ui/PopupRecords.h"

#include <cmath>
#include <optional>

#include "services/RecordChecks.h"
#include "ui/PopupAnimCurve.h"

namespace ui {

using namespace core;

namespace {

using Failed = Result<std::vector<PopupRecord>>;

// Appends to out, which must arrive empty because the order check compares each key with the last
// one stored. After an error, out may hold the keys read so far.
std::optional<std::string> ReadCurve(const JsonNode& node, const std::string& where, std::vector<engine::Vec2>& out)
{
    if (!node.IsArray() || node.Count() < 2) {
        return where + ": needs a list of at least two keys [t, value]";
    }
    for (int i = 0; i < node.Count(); ++i) {
        const JsonNode key = node[i];
        const std::string at = where + "[" + std::to_string(i) + "]";
        if (!key.IsArray() || key.Count() != 2 || !key[0].IsNumber() || !key[1].IsNumber()) {
            return at + ": needs a key [t, value] of two numbers";
        }
        const double t = key[0].AsDouble();
        const double value = key[1].AsDouble();
        // The finite checks are needed beside the ranges: NaN compares false with every bound and
        // would otherwise pass.
        if (!std::isfinite(t) || t < 0.0 || t > 1.0 || !std::isfinite(value) || std::fabs(value) > 10.0) {
            return at + ": t must be from 0 to 1 and the value from -10 to 10";
        }
        // Compares after narrowing to float, because distinct doubles can become the same float:
        // 0.5 and 0.500000001 both give 0.5f, which would leave a segment of zero width in the
        // curve.
        if (!out.empty() && static_cast<float>(t) <= out.back().x) {
            return at + ": t must be greater than the key before";
        }
        out.push_back({static_cast<float>(t), static_cast<float>(value)});
    }
    return std::nullopt;
}

std::optional<std::string> ReadRecord(const JsonNode& node, const std::string& where, PopupRecord& out)
{
    if (!node.IsObject()) {
        return where + ": needs an object";
    }
    // These are the five keys read below; a newly supported key belongs in this list as well.
    if (auto problem = services::UnknownKey(
            node, where, {"id", "canAndroidBackClosePopup", "animDuration", "animType", "animCurve"})) {
        return problem;
    }
    if (!node["id"].IsString() || node["id"].AsString().empty()) {
        return where + ": \"id\" must be a non-empty text";
    }
    out.id = node["id"].AsString();
    // From here on the id is known to be usable, so messages carry it beside the index.
    const std::string named = where + " (\"" + out.id + "\")";
    if (node.Has("canAndroidBackClosePopup")) {
        if (auto problem = services::NeedBool(node["canAndroidBackClosePopup"], named + ".canAndroidBackClosePopup")) {
            return problem;
        }
        out.canAndroidBackClosePopup = node["canAndroidBackClosePopup"].AsBool();
    }
    if (node.Has("animDuration")) {
        const JsonNode duration = node["animDuration"];
        const double seconds = duration.AsDouble();
        if (!duration.IsNumber() || !std::isfinite(seconds) || seconds < 0.0 || seconds > 10.0) {
            return named + ": \"animDuration\" must be a number of seconds from 0 to 10";
        }
        out.animDuration = static_cast<float>(seconds);
    }
    if (node.Has("animType")) {
        // A value that is not text ends in the same error as an unknown word. The comparison is
        // case-sensitive, so "fade" is refused.
        const std::string type = node["animType"].IsString() ? node["animType"].AsString() : std::string();
        if (type == "Fade") {
            out.animType = Popup::AnimType::Fade;
        } else if (type == "Zoom") {
            out.animType = Popup::AnimType::Zoom;
        } else {
            return named + ": \"animType\" must be \"Fade\" or \"Zoom\"";
        }
    }
    out.animCurve = DefaultPopupZoomCurve();
    if (node.Has("animCurve")) {
        // The default keys have to go before reading: they end at t = 1, so with them in place any
        // first key, even one at t = 1, would fail the ascending check.
        out.animCurve.clear();
        return ReadCurve(node["animCurve"], named + ".animCurve", out.animCurve);
    }
    return std::nullopt;
}

}  // namespace

void PopupRecord::ApplyTo(Popup& popup) const
{
    popup.canAndroidBackClosePopup = canAndroidBackClosePopup;
    popup.animDuration = animDuration;
    popup.animType = animType;
    // The curve is built for either animation type. A record made by hand with no keys gets the
    // straight line here, not the default zoom curve, which only ReadRecord fills in.
    popup.animCurve = MakePopupAnimCurve(animCurve);
}

std::vector<engine::Vec2> DefaultPopupZoomCurve()
{
    return {{0.0f, 0.0f}, {0.7f, 1.05f}, {1.0f, 1.0f}};
}

Result<std::vector<PopupRecord>> LoadPopupRecords(const JsonNode& popups)
{
    if (!popups.IsArray()) {
        return Failed::Fail("popups: needs a list of popup records");
    }
    std::vector<PopupRecord> records;
    for (int i = 0; i < popups.Count(); ++i) {
        const std::string where = "popups[" + std::to_string(i) + "]";
        PopupRecord record;
        if (auto problem = ReadRecord(popups[i], where, record)) {
            return Failed::Fail(*problem);
        }
        // Only earlier records are searched, so the error names the later entry: the same id at 0
        // and 3 is reported as popups[3].
        if (FindPopupRecord(records, record.id) != nullptr) {
            return Failed::Fail(where + " (\"" + record.id + "\"): the id is listed twice");
        }
        records.push_back(std::move(record));
    }
    return Result<std::vector<PopupRecord>>::Ok(std::move(records));
}

// The pointer refers into the caller's vector and is valid only while that vector lives and is not
// reallocated.
const PopupRecord* FindPopupRecord(const std::vector<PopupRecord>& records, const std::string& id)
{
    for (const PopupRecord& record : records) {
        if (record.id == id) {
            return &record;
        }
    }
    return nullptr;
}

}  // namespace ui
