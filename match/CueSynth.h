#pragma once
// The sound-effect clips, made in code: short mono sounds built from tones, pitch glides and
// filtered noise. bank() builds every clip on first use and shares them for the life of the
// process, so each scene load reuses the same clips.
#include <memory>
#include <vector>

namespace zg {

class AudioClip;

class CueSynth {
public:
    using Clip = std::shared_ptr<const AudioClip>;
    static constexpr int kRate = 22050;  // samples per second of every clip

    struct Bank {
        std::vector<Clip> jumpWhoosh;   // air rushing past a jump
        std::vector<Clip> jumpVocal;    // a short "hup"
        std::vector<Clip> hitThump;     // the ball meeting a body
        std::vector<Clip> smashCrack;   // a hard slap
        std::vector<Clip> smashFinish;  // a crack and a crowd cheer, for the slow-motion finish
        Clip wallKnock;                 // a soft knock
        Clip pointWhistle;              // the referee's whistle for a point
        Clip winJingle;                 // a rising fanfare
    };

    static const Bank& bank();

    // The building blocks, exposed for the bank's tests.
    static Clip whoosh(float seconds, float fromHz, float toHz, unsigned seed);
    static Clip hup(float hz, unsigned seed);
    static Clip thump(float hz, float seconds, unsigned seed);
    static Clip crack(float seconds, unsigned seed);
    static Clip cheer(float seconds, unsigned seed, bool withCrack);
    static Clip knock();
    static Clip whistle();
    static Clip jingle();
};

}  // namespace zg
