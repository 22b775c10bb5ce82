/*
 * Recursive filters that run one sample at a time or over a whole wave. A tuning call turns a
 * frequency into coefficients, and next() applies them to the input and to the history the filter
 * carries. Tuning leaves that history alone, so a running filter can be retuned between samples.
 */
#include "tools/assetgen/synth/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Radians per sample. The clamp keeps the angle above zero and below pi, so its sine stays
// positive.
double angleOf(double frequency) {
    return 2 * std::numbers::pi * std::clamp(frequency, 10.0, 0.45 * kSampleRate) / kSampleRate;
}

}  // namespace

void OnePole::lowpass(double cutoff) {
    m_coefficient = 1.0 - std::exp(-angleOf(cutoff));
}

double OnePole::next(double input) {
    m_state += m_coefficient * (input - m_state);
    return m_state;
}

// The coefficients follow the well-known audio-EQ cookbook forms.
void Biquad::lowpass(double cutoff, double q) {
    double w = angleOf(cutoff), alpha = std::sin(w) / (2 * q), c = std::cos(w);
    set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

// The three input weights add up to zero, so a constant offset dies away.
void Biquad::highpass(double cutoff, double q) {
    double w = angleOf(cutoff), alpha = std::sin(w) / (2 * q), c = std::cos(w);
    set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::bandpass(double centre, double q) {
    double w = angleOf(centre), alpha = std::sin(w) / (2 * q), c = std::cos(w);
    set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::set(double b0, double b1, double b2, double a0, double a1, double a2) {
    m_b0 = b0 / a0;
    m_b1 = b1 / a0;
    m_b2 = b2 / a0;
    m_a1 = a1 / a0;
    m_a2 = a2 / a0;
}

double Biquad::next(double input) {
    double output = m_b0 * input + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
    // The older value must move first, or it would be overwritten before it is kept.
    m_x2 = m_x1;
    m_x1 = input;
    m_y2 = m_y1;
    m_y1 = output;
    return output;
}

void lowpass(Wave& wave, double cutoff) {
    Biquad filter;
    filter.lowpass(cutoff, 0.707);
    for (double& sample : wave)
        sample = filter.next(sample);
}

void highpass(Wave& wave, double cutoff) {
    Biquad filter;
    filter.highpass(cutoff, 0.707);
    for (double& sample : wave)
        sample = filter.next(sample);
}

void filterBothWays(Wave& wave, const Biquad& section) {
    // Each direction has its own copy, so the backward pass does not start from the history the
    // forward pass ends with.
    Biquad forwards = section, backwards = section;
    for (double& sample : wave)
        sample = forwards.next(sample);
    for (auto it = wave.rbegin(); it != wave.rend(); ++it)
        *it = backwards.next(*it);
}
