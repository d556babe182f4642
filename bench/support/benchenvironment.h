#pragma once

#include <string>

// The surroundings every benchmark program runs in, set up before the
// QApplication is made: the offscreen platform (unless one is chosen), a
// settings folder and a cache folder of its own (so the user's settings and
// figures cache are never touched) and a scratch folder under /tmp for
// generated files. All are removed when the object goes; scratch folders
// left by killed runs are removed by the next run.
class BenchEnvironment {
public:
    BenchEnvironment();
    ~BenchEnvironment();
    BenchEnvironment(const BenchEnvironment&) = delete;
    BenchEnvironment& operator=(const BenchEnvironment&) = delete;

    const std::string& scratch() const { return scratch_; }

    // Creates scratch/relative (and its parents) and returns its path with a
    // trailing '/'.
    std::string makeFolder(const std::string& relative) const;

    // Points XDG_CACHE_HOME at a new, empty folder scratch/cache-label (so
    // the program's caches start empty from now on) and returns it; throws
    // when that folder already holds something.
    std::string useEmptyCache(const std::string& label) const;

private:
    std::string scratch_;
};
