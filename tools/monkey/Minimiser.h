#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

// Shrinks a failing sequence of steps while it keeps failing the same way.
//
// The probe plays a candidate and answers how many leading steps it took to
// fail (everything after them can go), or nothing when the candidate no
// longer fails. Chunks are dropped first, halving their size down to single
// steps; then each remaining step is offered its simpler forms (for example
// fewer frames). The probe is called at most maxTrials times.
template <class Step>
class Minimiser {
public:
    using Probe = std::function<std::optional<std::size_t>(const std::vector<Step>&)>;
    using Simpler = std::function<std::vector<Step>(const Step&)>;

    Minimiser(Probe probe, Simpler simpler, int maxTrials)
        : m_probe(std::move(probe)), m_simpler(std::move(simpler)), m_trialsLeft(maxTrials) {}

    // The result fails the same way and is never longer; steps that do not
    // fail (a failure that does not come back) are handed back unchanged.
    std::vector<Step> minimise(std::vector<Step> steps) {
        auto needed = probe(steps);
        if (!needed) return steps;
        steps.resize(*needed);
        dropChunks(steps);
        simplifySteps(steps);
        return steps;
    }

    int trialsLeft() const { return m_trialsLeft; }

private:
    std::optional<std::size_t> probe(const std::vector<Step>& candidate) {
        if (m_trialsLeft <= 0) return std::nullopt;
        --m_trialsLeft;
        auto needed = m_probe(candidate);
        if (needed && *needed > candidate.size()) needed = candidate.size();
        return needed;
    }

    // Keeps the candidate when it still fails, cut to what the failure needed.
    bool accept(std::vector<Step>& steps, std::vector<Step> candidate) {
        auto needed = probe(candidate);
        if (!needed) return false;
        candidate.resize(*needed);
        steps = std::move(candidate);
        return true;
    }

    void dropChunks(std::vector<Step>& steps) {
        for (std::size_t chunk = steps.size() / 2; chunk >= 1 && m_trialsLeft > 0; chunk /= 2) {
            // Walk from the end: late steps are the likeliest to be noise, and
            // a cut there leaves the earlier chunk boundaries where they were.
            for (std::size_t end = steps.size(); end > 0 && m_trialsLeft > 0;) {
                std::size_t begin = end > chunk ? end - chunk : 0;
                std::vector<Step> candidate;
                candidate.reserve(steps.size() - (end - begin));
                candidate.insert(candidate.end(), steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(begin));
                candidate.insert(candidate.end(), steps.begin() + static_cast<std::ptrdiff_t>(end), steps.end());
                accept(steps, std::move(candidate));
                end = begin < steps.size() ? begin : steps.size();
            }
        }
    }

    void simplifySteps(std::vector<Step>& steps) {
        for (std::size_t i = 0; i < steps.size() && m_trialsLeft > 0; ++i) {
            // A step that got simpler is offered its own simpler forms again.
            bool improved = true;
            while (improved && i < steps.size() && m_trialsLeft > 0) {
                improved = false;
                for (const Step& simpler : m_simpler(steps[i])) {
                    std::vector<Step> candidate = steps;
                    candidate[i] = simpler;
                    if ((improved = accept(steps, std::move(candidate)))) break;
                }
            }
        }
    }

    Probe m_probe;
    Simpler m_simpler;
    int m_trialsLeft;
};
