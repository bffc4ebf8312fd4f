// printf into a string, for the messages and reports the host prints.
#pragma once

#include <string>

namespace vorlan {

#if defined(__MINGW32__)
#define VORLAN_PRINTF_LIKE __attribute__((format(__MINGW_PRINTF_FORMAT, 1, 2)))
#else
#define VORLAN_PRINTF_LIKE __attribute__((format(printf, 1, 2)))
#endif
std::string format(const char* pattern, ...) VORLAN_PRINTF_LIKE;

}  // namespace vorlan
