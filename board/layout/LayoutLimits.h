#pragma once
// The budgets of one layout generation. After waiveCheckMs the acceptance
// test skips its alternative-path check; giveUpMs and maxAttempts bound the
// whole generation so that a level that cannot be laid out ends with an error
// instead of a hang. Times are measured from the start of the generation.
struct LayoutLimits {
    int candidates = 5;
    double waiveCheckMs = 500.0;
    double giveUpMs = 1500.0;
    // Walk-and-check attempts over all candidates.
    long maxAttempts = 400000;
    // Restarts of one walk (each after 11 failed word attempts) before that
    // walk counts as a failed attempt.
    int walkRestarts = 200;

    // The limits of a level start and of a shuffle.
    static LayoutLimits LevelStart() { return LayoutLimits{}; }
    static LayoutLimits Shuffle() {
        LayoutLimits limits;
        limits.waiveCheckMs = 200.0;
        limits.giveUpMs = 1000.0;
        return limits;
    }
};
