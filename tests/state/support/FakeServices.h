#pragma once
// Fakes of the world services that the state layer calls, for tests that
// provide them (World::Provide) and count what reached them.
#include <functional>
#include <vector>

#include "state/coins/ICoinSounds.h"
#include "state/config/ILoadingProgress.h"
#include "state/sync/IPlayerDataSync.h"

namespace state_test {

struct FakePlayerDataSync : IPlayerDataSync {
    std::vector<bool> pulls;                     // isFirstIn of each pull
    std::vector<std::function<void()>> pending;  // the pulls' completions, not yet run
    int syncs = 0;

    void PullData(bool isFirstIn, std::function<void()> done) override {
        pulls.push_back(isFirstIn);
        pending.push_back(std::move(done));
    }
    void SynchronizeData() override { ++syncs; }
    // Ends every pull under way.
    void FinishPulls() {
        auto done = std::move(pending);
        pending.clear();
        for (auto& call : done)
            call();
    }
};

struct FakeLoadingProgress : ILoadingProgress {
    std::vector<LoadingStep> reports;
    void AddLoadingCompleteFlag(LoadingStep step) override { reports.push_back(step); }
    int Count(LoadingStep step) const {
        int n = 0;
        for (LoadingStep s : reports)
            n += s == step ? 1 : 0;
        return n;
    }
};

struct FakeCoinSounds : ICoinSounds {
    std::vector<float> coinSounds;  // delays
    int doneSounds = 0;
    void PlayCoinSound(float delay) override { coinSounds.push_back(delay); }
    void PlayCoinDoneSound(float) override { ++doneSounds; }
};

}  // namespace state_test
