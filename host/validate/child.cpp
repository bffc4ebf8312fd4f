#include "host/validate/child.h"

#include <atomic>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <sstream>
#include <system_error>
#include <thread>

#include "host/text/format.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
extern char** environ;
#endif

namespace vorlan::validation {
namespace {

std::filesystem::path running_program() {
#if defined(_WIN32)
    wchar_t buffer[MAX_PATH];
    GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    return std::filesystem::path(buffer);
#else
    return std::filesystem::read_symlink("/proc/self/exe");
#endif
}

// Two files in the temporary folder for a child's output, removed after.
struct OutputFiles {
    std::filesystem::path out, err;
    OutputFiles() {
        static std::atomic<unsigned> counter{0};
        const auto dir = std::filesystem::temp_directory_path() / "vorlan-validate";
        std::filesystem::create_directories(dir);
#if defined(_WIN32)
        const auto id = std::to_string(GetCurrentProcessId());
#else
        const auto id = std::to_string(getpid());
#endif
        const auto stem = dir / ("child-" + id + "-" + std::to_string(counter++));
        out             = stem.string() + ".out";
        err             = stem.string() + ".err";
    }
    ~OutputFiles() {
        std::error_code ec;
        std::filesystem::remove(out, ec);
        std::filesystem::remove(err, ec);
    }
};

std::string contents(const std::filesystem::path& file) {
    std::ifstream     in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

#if defined(_WIN32)

std::wstring quoted(const std::wstring& arg) {
    if (!arg.empty() && arg.find_first_of(L" \t\"") == std::wstring::npos) return arg;
    std::wstring text = L"\"";
    size_t       backslashes = 0;
    for (wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        text.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        text += c;
    }
    text.append(2 * backslashes, L'\\');
    return text + L"\"";
}

const char* exception_name(DWORD code) {
    switch (code) {
        case EXCEPTION_ACCESS_VIOLATION: return "access violation";
        case EXCEPTION_STACK_OVERFLOW: return "stack overflow";
        case EXCEPTION_INT_DIVIDE_BY_ZERO: return "integer division by zero";
        case EXCEPTION_INT_OVERFLOW: return "integer overflow";
        case EXCEPTION_ILLEGAL_INSTRUCTION: return "illegal instruction";
        case EXCEPTION_PRIV_INSTRUCTION: return "privileged instruction";
        case EXCEPTION_ARRAY_BOUNDS_EXCEEDED: return "array bounds exceeded";
        case EXCEPTION_FLT_DIVIDE_BY_ZERO: return "floating-point division by zero";
        case EXCEPTION_FLT_INVALID_OPERATION: return "invalid floating-point operation";
        case EXCEPTION_BREAKPOINT: return "breakpoint";
        default: return "exception";
    }
}

// Inheritable handles exist only while one child is being made, so that no
// other child takes them along.
std::mutex spawning;

HANDLE inheritable_file(const std::filesystem::path& file) {
    SECURITY_ATTRIBUTES attributes{.nLength = sizeof attributes, .lpSecurityDescriptor = nullptr, .bInheritHandle = TRUE};
    return CreateFileW(file.wstring().c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &attributes,
                       CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

LONG WINAPI end_with_code(EXCEPTION_POINTERS* exception) {
    TerminateProcess(GetCurrentProcess(), exception->ExceptionRecord->ExceptionCode);
    return EXCEPTION_EXECUTE_HANDLER;
}

#endif

}  // namespace

std::filesystem::path panelhost_program() {
    const std::filesystem::path self = running_program();
    if (self.stem() == "panelhost") return self;
    return self.parent_path() / ("panelhost" + self.extension().string());
}

#if defined(_WIN32)

void end_quietly_on_crash() {
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    SetUnhandledExceptionFilter(end_with_code);
}

ChildEnd run_child(const std::filesystem::path& program, const std::vector<std::string>& args,
                   std::chrono::milliseconds timeout) {
    ChildEnd    end;
    OutputFiles files;
    std::wstring command = quoted(program.wstring());
    for (const std::string& arg : args) command += L" " + quoted(std::filesystem::path(arg).wstring());

    PROCESS_INFORMATION process{};
    {
        std::lock_guard lock(spawning);
        HANDLE          out = inheritable_file(files.out);
        HANDLE          err = inheritable_file(files.err);
        STARTUPINFOW    startup{};
        startup.cb         = sizeof startup;
        startup.dwFlags    = STARTF_USESTDHANDLES;
        startup.hStdInput  = GetStdHandle(STD_INPUT_HANDLE);
        startup.hStdOutput = out;
        startup.hStdError  = err;
        const BOOL made = out != INVALID_HANDLE_VALUE && err != INVALID_HANDLE_VALUE &&
                          CreateProcessW(program.wstring().c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                         nullptr, &startup, &process);
        const DWORD error = GetLastError();
        if (out != INVALID_HANDLE_VALUE) CloseHandle(out);
        if (err != INVALID_HANDLE_VALUE) CloseHandle(err);
        if (!made) {
            end.why = format("%s could not be run (error %lu)", program.string().c_str(), error);
            return end;
        }
    }
    end.started = true;
    if (WaitForSingleObject(process.hProcess, static_cast<DWORD>(timeout.count())) == WAIT_TIMEOUT) {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, INFINITE);
        end.timed_out = true;
        end.why       = format("did not end within %lld s, and was stopped", static_cast<long long>(timeout.count() / 1000));
    } else {
        DWORD code = 0;
        GetExitCodeProcess(process.hProcess, &code);
        end.status = static_cast<int>(code);
        if (code >= 0xC0000000u) {
            end.crashed = true;
            end.why     = format("crashed (exception 0x%08lX, %s)", code, exception_name(code));
        }
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    end.out = contents(files.out);
    end.err = contents(files.err);
    return end;
}

#else

void end_quietly_on_crash() {}

ChildEnd run_child(const std::filesystem::path& program, const std::vector<std::string>& args,
                   std::chrono::milliseconds timeout) {
    ChildEnd    end;
    OutputFiles files;
    std::vector<std::string> all{program.string()};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : all) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, files.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, files.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t     pid   = 0;
    const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        end.why = program.string() + " could not be run: " + std::strerror(error);
        return end;
    }
    end.started = true;

    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int        status   = 0;
    for (auto pause = std::chrono::milliseconds(1);; pause = std::min(pause * 2, std::chrono::milliseconds(50))) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid || (done < 0 && errno != EINTR)) break;
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            end.timed_out = true;
            end.why = format("did not end within %lld s, and was stopped", static_cast<long long>(timeout.count() / 1000));
            break;
        }
        std::this_thread::sleep_for(pause);
    }
    if (!end.timed_out) {
        if (WIFSIGNALED(status)) {
            end.crashed = true;
            end.status  = WTERMSIG(status);
            const char* name = sigabbrev_np(end.status);
            end.why = format("crashed (signal %d, SIG%s)", end.status, name ? name : "?");
        } else {
            end.status = WEXITSTATUS(status);
        }
    }
    end.out = contents(files.out);
    end.err = contents(files.err);
    return end;
}

#endif

}  // namespace vorlan::validation
