#pragma once

#include <cstddef>
#include <string>

// Section files made for the benchmarks, in the form the libraries usually
// hold them: a name line, then one "X Y" line per point with six decimals
// and LF line ends. The points follow a NACA four-digit section from the
// trailing edge over the upper side to the leading edge and back along the
// lower side, with cosine spacing. Files are written in small chunks, so
// making a large one does not raise the program's peak memory.
namespace bench {

// Writes one section of the given number of points (at least 3).
void writeNacaSection(const std::string& path, const std::string& name, std::size_t points,
                      int designation = 2412);

// Fills folder (ending in '/') with count small section files of 61 points,
// named "<stem>_<n>.dat" after a handful of real-looking stems.
void writeLibrary(const std::string& folder, std::size_t count);

// Copies every "*.dat" file of the corpus folder into folder; returns how many.
std::size_t copyCorpus(const std::string& corpus, const std::string& folder);

} // namespace bench
