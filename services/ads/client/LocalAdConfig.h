#pragma once
// The local ad configuration that the Java-bridge client hands the Java ad
// layer: for each kind (banner, inter, _rewarded, in that order) a priority
// list of ad network placements from the configured unit ids:
//   {"ad":{"banner":{"type":"priority","ad":[{"type":"google","id":"..."},...]},
//          "inter":{...},"_rewarded":{...}}}
// With a kind's AdMob-first switch on the candidates are AdMob high,
// Facebook high, AdMob normal, Facebook normal; otherwise Facebook high,
// AdMob high, Facebook normal, AdMob normal. Only ids longer than 10
// characters get an entry; a kind with none has "ad": null. The ids are
// written by the JSON writer, so any text in them stays a JSON string.
#include <string>
#include <vector>

#include "services/ads/AdUnitIds.h"

namespace ConfigUtility {

std::string LocalAdConfig(const AdUnitIds& ids);

// The lines that go with it in the developer log: "AdDebug", the text, then
// the twelve ids under "[Admob High]", "[Admob Normal]", "[FB High]" and
// "[FB Normal]".
std::vector<std::string> LocalAdConfigLogLines(const std::string& text, const AdUnitIds& ids);

}  // namespace ConfigUtility
