/*
 * Gives the process surroundings of its own for a benchmark run. The constructor clears abandoned
 * scratch folders from /tmp, makes a new one and points the environment variables for settings and
 * cache into it. The owner.pid file in each folder lets a later run tell whether its maker still
 * lives. The variables hold for the whole process, and the destructor deletes the folder tree
 * without putting them back.
 */
#include "support/benchenvironment.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>
#include <unistd.h>

namespace {

constexpr const char* kScratchPrefix = "vendrel-bench-";

// A scratch folder of a run that was killed before it could clean up: its
// owner's process is gone, or it lost its owner file (a removal that was cut
// short) and has not just been made.
bool isStale(const std::filesystem::path& folder)
{
    std::ifstream owner(folder / "owner.pid");
    long pid = 0;
    // Signal 0 sends nothing and only asks whether the process exists. A process of another user
    // fails with EPERM, not ESRCH, so its folder is kept.
    if (owner >> pid)
        return pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
    // The minute of grace covers a run that has called mkdtemp but not yet written owner.pid.
    std::error_code error;
    const auto written = std::filesystem::last_write_time(folder, error);
    return !error && std::filesystem::file_time_type::clock::now() - written > std::chrono::minutes(1);
}

void removeStaleScratchFolders()
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/tmp", error)) {
        if (entry.path().filename().string().rfind(kScratchPrefix, 0) == 0 && isStale(entry.path()))
            std::filesystem::remove_all(entry.path(), error);
    }
}

std::string makeScratchFolder()
{
    std::string pattern = std::string("/tmp/") + kScratchPrefix + "XXXXXX";
    // mkdtemp replaces the X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data()))
        throw std::runtime_error("cannot create a scratch folder under /tmp");
    std::ofstream(std::string(buffer.data()) + "/owner.pid") << ::getpid() << '\n';
    return std::string(buffer.data());
}

} // namespace

// The comma operator runs the cleanup first; scratch_ must be set before the body calls
// makeFolder.
BenchEnvironment::BenchEnvironment() : scratch_((removeStaleScratchFolders(), makeScratchFolder()))
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || !*platform)
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("XDG_CONFIG_HOME", makeFolder("config").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", makeFolder("cache").c_str(), 1);
    // Qt wants a runtime folder of the user's own; an unset one only gives a warning.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime)
        ::setenv("XDG_RUNTIME_DIR", scratch_.c_str(), 1);
}

BenchEnvironment::~BenchEnvironment()
{
    std::error_code ignored;
    std::filesystem::remove_all(scratch_, ignored);
}

std::string BenchEnvironment::useEmptyCache(const std::string& label) const
{
    const std::string folder = makeFolder("cache-" + label);
    std::error_code error;
    // makeFolder also succeeds on an existing folder, so a label whose folder was already filled
    // is caught here.
    if (!std::filesystem::is_empty(folder, error) || error)
        throw std::runtime_error("the cache folder " + folder + " is not a new, empty folder");
    ::setenv("XDG_CACHE_HOME", folder.c_str(), 1);
    return folder;
}

std::string BenchEnvironment::makeFolder(const std::string& relative) const
{
    const std::filesystem::path path = std::filesystem::path(scratch_) / relative;
    std::filesystem::create_directories(path);
    std::string text = path.string();
    if (text.back() != '/')
        text.push_back('/');
    return text;
}
