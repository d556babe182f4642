#pragma once

#include <string>

// The surroundings every benchmark program runs in, set up before the
// QApplication is made: the offscreen platform (unless one is chosen), a
// settings folder of its own (so the user's settings are never touched) and
// a scratch folder under /tmp for generated files. Both folders are removed
// when the object goes; scratch folders left by killed runs are removed by
// the next run.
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

private:
    std::string scratch_;
};
