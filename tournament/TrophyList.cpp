/*
 * Turns the saved index into one visible trophy and stores its successor; an empty list leaves the
 * saved value untouched.
 */
#include "tournament/TrophyList.h"

#include <string>

#include "match/store/PrefKeys.h"
#include "platform/Log.h"

namespace zg {

void TrophyList::Start() {
    trophyNumber = prefs::get(prefs::trophyNumber);
    if (trophyNumber < 0) {
        Log::warning("trophy room: saved trophy number " + std::to_string(trophyNumber) +
                     " is below 0; showing the first trophy");
        trophyNumber = 0;
    }
    // With 3 trophies, showing index 2 saves 3, which wraps to 0 here on the next start.
    if (trophyNumber >= static_cast<int>(trophyList.size())) trophyNumber = 0;
    if (trophyList.empty()) return;
    if (GameObject* t = trophyList[static_cast<size_t>(trophyNumber)].get()) t->setActive(true);
    ++trophyNumber;
    prefs::set(prefs::trophyNumber, trophyNumber);
}

}  // namespace zg
