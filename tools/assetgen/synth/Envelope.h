#pragma once

#include "tools/assetgen/synth/Wave.h"

// Attack, decay to the sustain level, hold, release at the end (seconds).
struct Adsr {
    double attack = 0.005;
    double decay = 0.05;
    double sustain = 1.0;
    double release = 0.05;
};

void shape(Wave& wave, const Adsr& envelope);
// A struck sound: a quick rise, then halving every `halfLife` seconds.
void strike(Wave& wave, double attack, double halfLife);
// Short fades in and out so a sound neither starts nor stops with a click.
void fadeEdges(Wave& wave, double seconds);
