#pragma once
// Fakes of the world services that the screens call (ads, reminders, the
// word-search grid), for tests that provide them (World::Provide) and count
// what reached them.
#include <optional>
#include <string>

#include "board/marks/IWordSearchGrid.h"
#include "services/ads/IAdPolicy.h"
#include "services/ads/IAdService.h"
#include "services/reminders/IReminders.h"

namespace screens_test {

// The ad controller and the ad manager in one.
struct FakeAds : IAdPolicy, IAdService {
    bool banner = false;
    float bannerHeight = 0;
    bool videoReady = false, interstitialReady = false;
    int bannerResets = 0, pauseAds = 0, interstitials = 0, rewardAds = 0, videoButtonHides = 0,
        rewardVideoRequests = 0, interstitialShows = 0;

    bool ShouldShowBannerAD() override { return banner; }
    void ResetBannerPosition() override { ++bannerResets; }
    void TryShowPauseAD() override { ++pauseAds; }
    void TryShowInterstitalAD() override { ++interstitials; }
    float UIBannerAdHeight() override { return bannerHeight; }
    void showRewardAd() override { ++rewardAds; }
    void hideVideoBtn() override { ++videoButtonHides; }
    bool rewardVideoReady() override { return videoReady; }
    void TryShowRewardVideo() override { ++rewardVideoRequests; }
    bool isInterstitialADReady() override { return interstitialReady; }
    bool showInterstitialAd() override {
        ++interstitialShows;
        return interstitialReady;
    }
};

struct FakeReminders : IReminders {
    int notices = 0, cancels = 0;
    void SendNotice() override { ++notices; }
    void CancelNotification() override { ++cancels; }
};

// A word-search grid with nothing on it but its key size.
struct FakeKeyGrid : IWordSearchGrid {
    float keySize = 0;
    engine::Transform* GetLetter(int, int) override { return nullptr; }
    engine::Transform* FirstKeyOfWord(const std::string&) override { return nullptr; }
    int EntryColorIndex(const std::string&) override { return -1; }
    void MarkFirstKeyHinted(const std::string&, int) override {}
    float KeySize() override { return keySize; }
    std::optional<PutWay> FindBackWay(const std::string&) override { return std::nullopt; }
};

}  // namespace screens_test
