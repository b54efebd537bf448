#pragma once
// `zingaroo names --race RACE [--count N] [--seed S]`: prints made-up fantasy names, one a line,
// and exits without starting the game. RACE is dwarf, elf, human or orc (any letter case), or a
// race's display name ("Dwarf (Korrath)"). N defaults to 10 (1 to 10000); without --seed the
// names differ from run to run.
#include <iosfwd>

namespace zg::app {

// `argv[0]` is "names". Exit status: 0 done (or --help), 2 bad arguments, 1 when names cannot
// be made (a word list is missing or empty).
int runNamesCommand(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace zg::app
