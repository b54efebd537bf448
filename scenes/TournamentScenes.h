#pragma once
// The scenes between matches other than the ladder: the matchup (scene 3, opened from the
// ladder), the character reveal (scene 2, after a character won by video; its continue control
// goes on to the ladder) and the trophy room (scene 4, offered by the ladder after a won
// tournament; its continue control goes on to the match).
namespace zg {

class World;

class TournamentScenes {
public:
    static void buildMatchup(World& w);
    static void buildCharacterReveal(World& w);
    static void buildTrophyRoom(World& w);
};

}  // namespace zg
