#include "tools/assetgen/synth/Scores.h"

#include <array>

namespace {

// The title tune, looped behind the stage grid and the stages: a light walk
// in F major over F Dm Bb C | F Am Bb-C F, eight bars of eighth steps. Its
// last bar ends on a G that leads back into the first A.
const Score kTitle{"title",
                   120,
                   2,
                   true,
                   {
                       {Instrument::Keys, 1.0,
                        "A4 . C5 . F5 . E5 D5 | C5 . A4 . D5 - - . | D5 . Bb4 . F5 . D5 C5 | Bb4 . G4 . C5 - - . | "
                        "A4 . C5 . F5 . G5 A5 | G5 . E5 . C5 - A4 . | Bb4 D5 F5 . E5 D5 C5 Bb4 | A4 - - . G4 . . ."},
                       {Instrument::Bass, 0.8,
                        "F2 . F3 . C3 . F3 . | D2 . D3 . A2 . D3 . | Bb1 . Bb2 . F2 . Bb2 . | C2 . C3 . G2 . C3 . | "
                        "F2 . F3 . C3 . F3 . | A1 . A2 . E2 . A2 . | Bb1 . Bb2 . C2 . C3 . | F2 . F3 . C3 . E3 ."},
                       {Instrument::Strum, 0.9,
                        ". . F4+A4+C5 . . . F4+A4+C5 . | . . D4+F4+A4 . . . D4+F4+A4 . | "
                        ". . D4+F4+Bb4 . . . D4+F4+Bb4 . | . . E4+G4+C5 . . . E4+G4+C5 . | "
                        ". . F4+A4+C5 . . . F4+A4+C5 . | . . E4+A4+C5 . . . E4+A4+C5 . | "
                        ". . D4+F4+Bb4 . . . E4+G4+C5 . | . . F4+A4+C5 . . . F4+A4+C5 ."},
                       {Instrument::Kick, 0.7,
                        "x . . . x . . . | x . . . x . . . | x . . . x . . . | x . . . x . x . | "
                        "x . . . x . . . | x . . . x . . . | x . . . x . . . | x . . . x . x ."},
                       {Instrument::Snare, 0.25,
                        ". . x . . . x . | . . x . . . x . | . . x . . . x . | . . x . . . x x | "
                        ". . x . . . x . | . . x . . . x . | . . x . . . x . | . . x . . . x x"},
                       {Instrument::Hat, 0.18,
                        ". x . x . x . x | . x . x . x . x | . x . x . x . x | . x . x . x . x | "
                        ". x . x . x . x | . x . x . x . x | . x . x . x . x | . x . x . x . x"},
                   }};

// The ending tune, played once while the last room fades and the ending
// text is typed: slower, in C major over C G Am F | C G F-G C, the melody
// climbing to a high C in the fifth bar and settling home on C.
const Score kEnding{"ending",
                    84,
                    2,
                    false,
                    {
                        {Instrument::Keys, 1.0,
                         "E5 - - . G5 - C5 . | D5 - - . B4 - G4 . | C5 - E5 . A5 - G5 . | F5 - E5 . D5 - - . | "
                         "E5 - G5 . C6 - B5 . | A5 - G5 . D5 - - . | F5 - E5 . D5 - B4 . | C5 - - - - - - -"},
                        {Instrument::Bass, 0.8,
                         "C3 - - - G2 - - - | G2 - - - D3 - - - | A2 - - - E3 - - - | F2 - - - C3 - - - | "
                         "C3 - - - G2 - - - | G2 - - - B2 - - - | F2 - - - G2 - - - | C2 - - - - - - -"},
                        {Instrument::Strum, 0.9,
                         "C4+E4+G4 . . . C4+E4+G4 . . . | B3+D4+G4 . . . B3+D4+G4 . . . | "
                         "A3+C4+E4 . . . A3+C4+E4 . . . | A3+C4+F4 . . . A3+C4+F4 . . . | "
                         "C4+E4+G4 . . . C4+E4+G4 . . . | B3+D4+G4 . . . B3+D4+G4 . . . | "
                         "A3+C4+F4 . . . B3+D4+G4 . . . | C4+E4+G4+C5 . . . . . . ."},
                        {Instrument::Bell, 0.35,
                         ". . . . . . . . | . . . . . . D6 . | . . . . . . . . | . . . . . . A5 . | "
                         ". . . . . . . . | . . . . . . B5 . | . . . . . . . . | . . E6 . G6 . C7 ."},
                        {Instrument::Hat, 0.1,
                         ". . x . . . x . | . . x . . . x . | . . x . . . x . | . . x . . . x . | "
                         ". . x . . . x . | . . x . . . x . | . . x . . . x . | . . . . . . . ."},
                    }};

const std::array<const Score*, 2> kScores{&kTitle, &kEnding};

}  // namespace

const Score* findScore(const std::string& name) {
    for (const Score* score : kScores)
        if (score->name == name) return score;
    return nullptr;
}
