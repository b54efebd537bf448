#pragma once
// The ladder's progress bar: how much of the current tournament is done, the number of
// tournaments won and a country flag drawn for the visit. Right after a tournament win the bar
// shows empty once (the new tournament has not begun) and the flag for that is cleared.
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"

namespace zg {

class GetTournamentProgress : public Component {
public:
    Ref<Text> level;
    Ref<Image> progressBar;
    int playerTournamentPosition = 0;
    int totalEnemiesToDefeat = 0;
    float fillme = 0;
    float position = 0, enemycount = 0;
    int totalTournamentsWon = 0;
    std::vector<std::shared_ptr<const Sprite>> countries;
    Ref<Image> countryFlag;

    void Start() override;
    // Recomputes the fill from the fields and shows it with the level number.
    void FillMe();
};

}  // namespace zg
