// The timeline of a scripted flight as a person reads it: one line for each
// thing that happens, stamped with its tick. What repeats at a steady pace
// (a command sent every frame, a lamp that flashes) is told when it starts,
// when it turns out to repeat, and when it stops, not on every tick.
#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace vorlan::scenario {

class Timeline {
  public:
    explicit Timeline(std::ostream& out) : out_(out) {}

    // A line without a tick, before the flight.
    void heading(const std::string& text);
    // A line of its own, now: a command, a result.
    void line(uint32_t tick, const std::string& text);
    // Something that happened since the last flush.
    void event(const std::string& text);
    // The events since the last flush happened at this tick.
    void flush(uint32_t tick);
    // Tells what is still repeating at the end.
    void finish(uint32_t tick);

    // On a terminal, a line at its bottom that says how far a long command
    // has come; it is wiped before the next line of the timeline.
    void progress(const std::string& text);
    void clear_progress();

    // A pace of more than this many ticks is no repetition but separate events.
    static constexpr uint32_t MAX_PERIOD = 36;

  private:
    struct Run {
        uint32_t first  = 0;
        uint32_t last   = 0;
        uint32_t period = 0;  // 0 until it repeats
        int      count  = 0;
    };

    void print(uint32_t tick, const std::string& text);
    void close(uint32_t tick, const std::string& text, const Run& run, const char* how);

    std::ostream&              out_;
    bool                       progress_shown_ = false;
    std::vector<std::string>   pending_;
    std::map<std::string, Run> runs_;
};

}  // namespace vorlan::scenario
