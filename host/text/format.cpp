#include "host/text/format.h"

#include <cstdarg>
#include <cstdio>

namespace vorlan {

std::string format(const char* pattern, ...) {
    va_list args;
    va_start(args, pattern);
    char        small[256];
    va_list     again;
    va_copy(again, args);
    const int length = std::vsnprintf(small, sizeof small, pattern, args);
    va_end(args);
    std::string text;
    if (length < 0) {
        text = pattern;
    } else if (static_cast<size_t>(length) < sizeof small) {
        text.assign(small, static_cast<size_t>(length));
    } else {
        text.resize(static_cast<size_t>(length) + 1);
        std::vsnprintf(text.data(), text.size(), pattern, again);
        text.resize(static_cast<size_t>(length));
    }
    va_end(again);
    return text;
}

}  // namespace vorlan
