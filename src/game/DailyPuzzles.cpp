/*
 * Offers one puzzle per date, has it made from the date's recipe and seed, and records which dates
 * were solved. Play starts the making and returns; the result arrives in OnMade, which puts it on
 * the board, and `making` turns away further requests until then. A completion reported by the
 * game manager is traced back to its date through the source's key and marked in the record, which
 * is what gets saved. SetRecipe has to supply a date's band before that date can be played.
 */
#include "game/DailyPuzzles.h"

#include <chrono>
#include <memory>
#include <utility>

#include "core/Log.h"
#include "core/SaveReader.h"
#include "engine/LocalDateTime.h"
#include "engine/Ref.h"
#include "game/DailyPlan.h"
#include "game/GameManager.h"
#include "puzzle/PuzzleData.h"
#include "services/DevicePuzzleMaker.h"
#include "services/SaveManager.h"

namespace game {

using core::CalendarDate;
using services::DevicePuzzleMaker;

namespace {

// The date is the player's local one, while utcDay counts whole days since 1 January 1970 in UTC,
// so around midnight the two can stand for different days.
DailyPuzzles::Today SystemToday()
{
    const auto now = std::chrono::system_clock::now();
    const engine::LocalDateTime local = engine::LocalDateTime::FromTimePoint(now);
    DailyPuzzles::Today today;
    today.date = {local.year, local.month, local.day};
    today.utcDay = std::chrono::floor<std::chrono::days>(now).time_since_epoch().count();
    return today;
}

}  // namespace

void DailyPuzzles::SetRecipe(const std::string& groupId, const std::string& displayName,
                             creator::CreatorRecipe recipe)
{
    // Setting a group again replaces its name and recipe.
    bands[groupId] = Band{displayName, std::move(recipe)};
}

void DailyPuzzles::Awake()
{
    SingletonComponent<DailyPuzzles>::Awake();
    services::SaveManager::RegisterWithInstance(*this);
    LoadSave();
    if (GameManager* game = GameManager::Instance()) {
        // The callback holds a Ref and looks it up on each call, so a completion reported after
        // this component is gone does nothing.
        engine::Ref<DailyPuzzles> self(this);
        game->OnPuzzleCompleted.push_back([self](const PuzzleSource& source, float seconds) {
            if (DailyPuzzles* live = self.Get()) {
                live->OnPuzzleCompleted(source, seconds);
            }
        });
    }
}

void DailyPuzzles::LoadSave()
{
    const core::JsonNode section = services::SaveManager::LoadSectionOf(*this);
    std::vector<std::string> damage;
    core::SaveReader reader(section, SaveId(), damage);
    record.Load(reader.Node("solved"), damage);
    // The keys Save writes serve as the list of known ones, so a key added there needs no second
    // list here.
    reader.NoteKeysNotIn(Save());
    if (services::SaveManager* saves = services::SaveManager::Instance()) {
        saves->ReportDamage(SaveId(), damage);
    }
}

core::SaveMap DailyPuzzles::Save()
{
    core::SaveMap section;
    section.Add("solved", record.Save());
    return section;
}

DailyPuzzles::Today DailyPuzzles::Now() const
{
    // A clock that has been set replaces the system's time everywhere in this class, the playable
    // window included.
    return clock ? clock() : SystemToday();
}

const DailyPuzzles::Band* DailyPuzzles::BandOf(const CalendarDate& date) const
{
    const auto found = bands.find(DailyPlan::For(date).groupId);
    return found == bands.end() ? nullptr : &found->second;
}

bool DailyPuzzles::IsPlayable(const CalendarDate& date) const
{
    // Today is 0 and yesterday 1; a future date comes out negative and is refused. The oldest
    // playable date is PlayableDays - 1 days ago.
    const long long daysAgo = Now().date.DayNumber() - date.DayNumber();
    return daysAgo >= 0 && daysAgo < PlayableDays && BandOf(date) != nullptr;
}

std::string DailyPuzzles::BandName(const CalendarDate& date) const
{
    const Band* band = BandOf(date);
    return band != nullptr ? band->displayName : std::string();
}

std::string DailyPuzzles::Label(const CalendarDate& date) const
{
    // The label depends on the day it is asked for: today's puzzle is "Daily", and tomorrow the
    // same one shows its date.
    const std::string day = date == Now().date ? std::string("Daily") : date.DayMonthText();
    return day + " \u00b7 " + BandName(date);
}

PuzzleSource DailyPuzzles::SourceFor(const CalendarDate& date) const
{
    PuzzleSource source;
    source.kind = PuzzleSource::Kind::Daily;
    source.statsId = StatsId;
    source.label = Label(date);
    source.key = date.IsoText();
    // Decided when the source is built: a date already in the record as solved earns no hint when
    // played again.
    source.earnsHint = !record.IsSolved(date);
    source.resultName = "Daily " + date.DayMonthYearText() + " \u00b7 " + BandName(date);
    return source;
}

void DailyPuzzles::Play(const CalendarDate& date)
{
    if (making || !IsPlayable(date)) {
        return;
    }
    GameManager* game = GameManager::Instance();
    if (game == nullptr) {
        return;
    }
    const PuzzleSource& active = game->ActivePuzzleSource();
    // This date's puzzle is already the active one, so it is continued; making it again would
    // start it over.
    if (game->ActivePuzzleData() != nullptr && active.kind == PuzzleSource::Kind::Daily &&
        active.key == date.IsoText()) {
        game->ContinueActiveGame();
        return;
    }
    // Set before the listeners and Start run, so a listener calling Play is turned away, and a
    // `done` called from inside Start would not have its reset overwritten.
    making = true;
    RaiseChanged();
    engine::Ref<DailyPuzzles> self(this);
    const DevicePuzzleMaker::Done done = [self, date](const DevicePuzzleMaker::Made& made) {
        if (DailyPuzzles* live = self.Get()) {
            if (!made.ok) {
                core::Log::Error("[DailyPuzzles] Play : The daily puzzle of {0} was not made: {1}", date.IsoText(),
                                 made.problem);
            }
            // A failure also goes through OnMade, as empty text, because `making` is cleared
            // there.
            live->OnMade(date, made.ok ? made.text : std::string());
        }
    };
    // IsPlayable above has already ruled out a null band. A null result is treated as not started,
    // so `making` is cleared here instead of in OnMade.
    if (DevicePuzzleMaker::Start(BandOf(date)->recipe, DailyPlan::For(date).seed, done) == nullptr) {
        making = false;
        RaiseChanged();
    }
}

// Gives the text to the caller directly, leaving `making` and the board alone. Only the band is
// checked, so dates outside the playable window work too.
std::string DailyPuzzles::MakeNow(const CalendarDate& date) const
{
    const Band* band = BandOf(date);
    if (band == nullptr) {
        return {};
    }
    const DevicePuzzleMaker::Made made = DevicePuzzleMaker::MakeNow(band->recipe, DailyPlan::For(date).seed);
    return made.ok ? made.text : std::string();
}

void DailyPuzzles::OnMade(const CalendarDate& date, const std::string& text)
{
    making = false;
    GameManager* game = GameManager::Instance();
    core::Result<puzzle::PuzzleData> puzzle = puzzle::PuzzleData::FromText(text, 0, StatsId);
    // Empty text means the making failed; the board then keeps its puzzle, and listeners still
    // hear that the making is over.
    if (!text.empty() && puzzle && game != nullptr) {
        game->PlayPuzzle(std::make_shared<puzzle::PuzzleData>(std::move(puzzle).Value()), SourceFor(date));
    }
    RaiseChanged();
}

void DailyPuzzles::OnPuzzleCompleted(const PuzzleSource& source, float seconds)
{
    if (source.kind != PuzzleSource::Kind::Daily) {
        return;
    }
    // SourceFor wrote the key as the date's ISO text; a key that does not read back as a date is
    // ignored.
    if (const std::optional<CalendarDate> date = CalendarDate::FromIsoText(source.key)) {
        record.MarkSolved(*date, seconds, Now().utcDay);
        RaiseChanged();
    }
}

void DailyPuzzles::RaiseChanged()
{
    // Loops over a copy, so a listener may add or remove listeners while being called.
    const auto listeners = OnChanged;
    for (const auto& listener : listeners) {
        if (listener) {
            listener();
        }
    }
}

}  // namespace game
