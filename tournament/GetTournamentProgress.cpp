#include "tournament/GetTournamentProgress.h"

#include <string>

#include "match/store/PrefKeys.h"
#include "platform/World.h"

namespace zg {

void GetTournamentProgress::Start() {
    playerTournamentPosition = prefs::get(prefs::playerTournamentPosition);
    totalEnemiesToDefeat = prefs::get(prefs::totalEnemiesToDefeat);
    totalTournamentsWon = prefs::get(prefs::totalTournamentsWon);
    position = static_cast<float>(playerTournamentPosition);
    enemycount = static_cast<float>(totalEnemiesToDefeat);
    FillMe();
    if (Image* flag = countryFlag.get(); flag && !countries.empty())
        flag->sprite = countries[static_cast<size_t>(
            world().cosmeticRandom().range(0, static_cast<int>(countries.size())))];
}

void GetTournamentProgress::FillMe() {
    int n = totalTournamentsWon + 1;
    if (n > 4) n = 5;
    fillme = static_cast<float>(n - totalEnemiesToDefeat) / static_cast<float>(n);
    if (prefs::get(prefs::aftetTournament) == 1) {
        fillme = 0;
        prefs::set(prefs::aftetTournament, 0);
    }
    // A tournament larger than the count of wins allows (the "newTournament" switch) would give
    // a negative share; the bar shows it as empty.
    if (Image* bar = progressBar.get()) bar->setFillAmount(fillme);
    if (Text* t = level.get()) t->setText(std::to_string(totalTournamentsWon));
}

}  // namespace zg
