#pragma once
// The real game for the popup suites: the main scene reached from the
// loading screen on a new day, with the daily-reward table, the ads, the
// links and the analytics events under the test's control. The ads are
// fakes unless a test asks for the game's own ad layer.
#include <string>
#include <vector>

#include "platform/device/LinkRecorder.h"
#include "screens/support/FakeServices.h"
#include "screens/support/GameFixture.h"
#include "state/config/ConfigRecords.h"
#include "support/TempFolder.h"

namespace screens_test {

class PopupTestFixture : public GameFixture {
  protected:
    void SetUp() override;
    void TearDown() override;

    // From the loading screen to the main scene; the daily-reward table is
    // `table` before the popup draws, and the run stops when the popup has
    // had its second to appear.
    void ReachDailyReward(const std::vector<DailyRewardItem>& table);
    // From the loading screen to home, the daily reward closed by its button.
    void ReachHomeWithoutReward();
    void ProvideServices();

    static float Coins();
    bool Active(const std::string& path) { return game().Find(path) != nullptr; }

    bool fakeAds_ = true;  // false: the game's own ad layer
    FakeAds ads_;
    engine::LinkRecorder links_;
};

}  // namespace screens_test
