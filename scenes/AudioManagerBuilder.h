#pragma once
// The match scene's sound player: an "AudioManager" object with one child per cue source (named
// after the field that holds it), its clip fields filled from the shared synthesised clips.
namespace zg {

class AudioManager;
class World;

class AudioManagerBuilder {
public:
    static AudioManager& build(World& w);
};

}  // namespace zg
