#include "support/benchenvironment.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace {

std::string makeScratchFolder()
{
    std::string pattern = "/tmp/vendrel-bench-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data()))
        throw std::runtime_error("cannot create a scratch folder under /tmp");
    return std::string(buffer.data());
}

} // namespace

BenchEnvironment::BenchEnvironment() : scratch_(makeScratchFolder())
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!platform || !*platform)
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("XDG_CONFIG_HOME", makeFolder("config").c_str(), 1);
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

std::string BenchEnvironment::makeFolder(const std::string& relative) const
{
    const std::filesystem::path path = std::filesystem::path(scratch_) / relative;
    std::filesystem::create_directories(path);
    std::string text = path.string();
    if (text.back() != '/')
        text.push_back('/');
    return text;
}
