/*
 * Gathers event texts between flushes and writes them as stamped lines, staying silent while a
 * text recurs at a steady gap. event() only queues; flush() merges duplicates, then compares each
 * text with its entry in runs_, which lasts from one flush to the next. Gaps are unsigned
 * differences, so the ticks given to flush() must not go backwards. finish() flushes once more and
 * tells which runs are still going.
 */
#include "host/scenario/timeline.h"

#include <cstdio>

namespace vorlan::scenario {

void Timeline::print(uint32_t tick, const std::string& text) {
    clear_progress();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "tick %6u  ", tick);
    out_ << stamp << text << "\n";
}

void Timeline::heading(const std::string& text) {
    clear_progress();
    out_ << text << "\n";
}

void Timeline::line(uint32_t tick, const std::string& text) { print(tick, text); }

void Timeline::event(const std::string& text) { pending_.push_back(text); }

// Only prints the summary; the caller removes the run from runs_.
void Timeline::close(uint32_t tick, const std::string& text, const Run& run, const char* how) {
    print(tick, text + ": " + how + " (" + std::to_string(run.count) + " times, every " +
                    (run.period == 1 ? std::string("tick") : std::to_string(run.period) + " ticks") + " from tick " +
                    std::to_string(run.first) + " to " + std::to_string(run.last) + ")");
}

void Timeline::flush(uint32_t tick) {
    // The same thing several times in one step is one event, counted.
    std::vector<std::pair<std::string, int>> happened;
    for (const std::string& text : pending_) {
        bool seen = false;
        for (auto& [known, times] : happened)
            if (known == text) {
                ++times;
                seen = true;
            }
        if (!seen) happened.emplace_back(text, 1);
    }
    pending_.clear();

    for (auto& [event, times] : happened) {
        // The count is part of the key, so "x" and "x (2 times)" are tracked as separate runs.
        const std::string text = times == 1 ? event : event + " (" + std::to_string(times) + " times)";
        auto              found = runs_.find(text);
        if (found != runs_.end()) {
            Run&           run = found->second;
            const uint32_t gap = tick - run.last;
            // With a text at ticks 10, 13 and 16, tick 13 sets period 3 and prints, and tick 16
            // only raises the count to 3. A gap of 0, from a second flush in the same tick, can't
            // serve as a period and prints the text anew.
            if (run.count == 1 && gap > 0 && gap <= MAX_PERIOD) {
                run = {.first = run.first, .last = tick, .period = gap, .count = 2};
                print(tick, text + ": again, repeating every " + (gap == 1 ? std::string("tick") : std::to_string(gap) + " ticks"));
                continue;
            }
            if (run.count >= 2 && gap == run.period) {
                run.last = tick;
                ++run.count;
                continue;
            }
            // An occurrence off the pace ends the run and starts a new one at this tick, with its
            // period open again.
            if (run.count >= 2) close(tick, text, run, "no more at its pace");
            runs_.erase(found);
        }
        print(tick, text);
        runs_[text] = {.first = tick, .last = tick, .period = 0, .count = 1};
    }

    // Runs that missed their pace have stopped; single events are forgotten
    // once too long ago to repeat.
    for (auto run = runs_.begin(); run != runs_.end();) {
        // This must come after the loop above: a run renewed at this tick now has since 0 and
        // stays. In the example, a flush at 19 without the text finds since 3 and reports the run
        // as stopped.
        const uint32_t since = tick - run->second.last;
        if (run->second.count >= 2 && since >= run->second.period) {
            close(tick, run->first, run->second, "stopped");
            run = runs_.erase(run);
        } else if (run->second.count == 1 && since > MAX_PERIOD) {
            run = runs_.erase(run);
        } else {
            ++run;
        }
    }
}

void Timeline::finish(uint32_t tick) {
    // Flushing first lets runs that miss their pace at this tick end as stopped, not as still
    // repeating.
    flush(tick);
    for (const auto& [text, run] : runs_)
        if (run.count >= 2) close(tick, text, run, "still repeating at the end");
    runs_.clear();
}

void Timeline::progress(const std::string& text) {
    // No newline, so the cursor stays on this line and the next text can overwrite it.
    out_ << "\r" << text << "\033[K" << std::flush;
    progress_shown_ = true;
}

void Timeline::clear_progress() {
    if (!progress_shown_) return;
    out_ << "\r\033[K";
    progress_shown_ = false;
}

}  // namespace vorlan::scenario
