#pragma once

#include "tools/assetgen/synth/Wave.h"

// The simplest smoothing: follows the input with one pole.
class OnePole final {
public:
    void lowpass(double cutoff);
    double next(double input);

private:
    double m_coefficient = 1.0;
    double m_state = 0.0;
};

// A second-order section; its tuning can change from sample to sample, as a
// voice's formants or a swept whoosh need.
class Biquad final {
public:
    void lowpass(double cutoff, double q);
    void highpass(double cutoff, double q);
    void bandpass(double centre, double q);  // peak gain 1 at the centre
    double next(double input);

private:
    void set(double b0, double b1, double b2, double a0, double a1, double a2);
    double m_b0 = 1, m_b1 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

void lowpass(Wave& wave, double cutoff);
void highpass(Wave& wave, double cutoff);
// The section run over the wave forwards and then back, so that what it
// leaves is not shifted in time (and its slope is doubled).
void filterBothWays(Wave& wave, const Biquad& section);
