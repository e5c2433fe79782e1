/*
 * Ties an ad object to the network that is current at construction and forwards its load, query
 * and destroy calls there. The slot is shared, but the network is held weakly, so each of those
 * calls locks it first and copes with its absence.
 */
#include "platform/sdk/ads/AdObject.h"

#include "platform/engine/Log.h"
#include "platform/sdk/ads/AdNetwork.h"
#include "platform/sdk/ads/AdNetworkCore.h"

namespace engine::ads {

AdObject::AdObject(AdKind kind, std::string adUnitId, detail::AdCallbacks callbacks) {
    AdNetwork* network = AdNetwork::Current();
    if (network) {
        network_ = network->core();
        slot_ = network->core()->MakeSlot(kind, std::move(adUnitId), std::move(callbacks));
    } else {
        // Even without a network the slot exists, so adUnitId and Destroy can use slot_ unchecked.
        slot_ =
            std::make_shared<detail::AdSlot>(0, kind, std::move(adUnitId), std::move(callbacks));
    }
}

AdObject::~AdObject() = default;

const std::string& AdObject::adUnitId() const {
    return slot_->unitId;
}

bool AdObject::IsLoaded() const {
    auto network = Network();
    return network && network->IsLoaded(slot_);
}

void AdObject::Load() {
    auto network = Network();
    if (!network) {
        Log::Warning(std::string("AdNetwork: no ad network; the ") + AdKindName(slot_->kind) +
                     " load goes nowhere");
        return;
    }
    network->Load(slot_);
}

void AdObject::Destroy() {
    if (auto network = Network()) {
        network->Destroy(slot_);
        return;
    }
    slot_->destroyed = true;
}

}  // namespace engine::ads
