#pragma once
// A damaged record file is renamed "<file>.damaged-<unix time>" before the game writes a fresh
// one, so what it held can still be looked at or mended by hand, never overwritten.
#include <string>

namespace zg {

// Renames `file` aside and logs it with `why`; returns the new name, empty when it failed.
std::string setAsideDamaged(const std::string& file, const std::string& why);

}  // namespace zg
