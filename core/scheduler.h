// When the next chime comes, and arming the chime timer for it. Every chime is aimed at a local
// date and time (the wall clock); the timer is armed for the real time until the wall clock first
// shows it, so a daylight-saving change moves the interval, never the chime.
#pragma once

#include <cstdint>
#include <vector>

#include "core/options.h"
#include "core/wall_clock.h"

namespace orvane {

// The chime window's countdown. Setting an interval restarts the countdown from that moment;
// 0 stops it. Milliseconds are 64-bit: a long interval is never cut short.
class IMainTimer {
 public:
  virtual ~IMainTimer() = default;
  virtual void SetIntervalMs(std::uint64_t ms) = 0;
};

// Arms `timer` for the next chime; lays the interval grid out afresh when IsNewSchedule is set
// (the options were applied), and otherwise takes the call for the chime that has just come.
void Reschedule(TScheduleState& state, TChimeOptions& options, const IClock& clock, IMainTimer& timer);

// After a resume, a set clock or a change of zone: has the wall clock reached the chime armed for?
bool ChimeHasCome(const TScheduleState& state, const IClock& clock);

// After a resume, a set clock or a change of zone, the chime armed for not yet come: aims again
// from the wall clock, at the first chime after both now and the last chime that came (a clock set
// back does not bring a chime again).
void Reaim(TScheduleState& state, TChimeOptions& options, const IClock& clock, IMainTimer& timer);

// The interval kind's walk along the grid from NextChime. Returns the seconds armed.
std::uint64_t AdvanceToNextChime(TScheduleState& state, std::uint16_t h, std::uint16_t m, std::uint16_t s);

// One grid step: NextChime moves one period on, as a time of day.
void StepSchedule(TScheduleState& state);

// Sets the timer to `secs` seconds, counted in 64-bit milliseconds.
void ArmMainTimer(IMainTimer& timer, std::uint64_t secs);

// One chime of a preview: the local date and time it falls due (local seconds) and the interval
// armed for it.
struct TChimePreview {
  std::int64_t due = 0;
  std::uint64_t intervalMs = 0;
};

// The next `count` chimes: the first for applying `options` at moment `at` (seconds since the
// epoch; a fresh layout from `state` as LoadOptions left it) in the zone of `zone`, each next one
// for the tick of the previous chime arriving exactly on time. Runs the very same Reschedule on
// copies of the options and the state.
std::vector<TChimePreview> PreviewChimes(const TChimeOptions& options, const TScheduleState& state,
                                         const IClock& zone, std::int64_t at, std::uint32_t count);

}  // namespace orvane
