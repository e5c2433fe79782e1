/*
 * Switches the button between its next and collect faces and launches the coin flight. The
 * SetViewAs methods go through ShowFaces, which sets both faces in one call so that they cannot
 * both stay on. PlayCoinAnimation hides the button's image and the collect face; OnEnable brings
 * back the image only, so the face needs another SetViewAs call.
 */
#include "screens/complete/NextBtn.h"

#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/coins/CoinFlight.h"
#include "state/coins/PlayerCoinManager.h"

engine::ui::Button* NextBtn::btn() {
    return gameObject()->GetComponent<engine::ui::Button>();
}

engine::ui::Image* NextBtn::btnImg() {
    return gameObject()->GetComponent<engine::ui::Image>();
}

void NextBtn::OnEnable() {
    if (engine::ui::Image* image = btnImg()) image->SetEnabled(true);
    if (engine::ui::Button* button = btn()) button->SetInteractable(true);
}

void NextBtn::OnDisable() {
    if (engine::ui::Button* button = btn()) button->SetInteractable(false);
}

void NextBtn::ShowFaces(bool next, bool collect) {
    if (engine::GameObject* face = world().Get(nextTextObj)) face->SetActive(next);
    if (engine::GameObject* face = world().Get(collectObj)) face->SetActive(collect);
}

void NextBtn::SetViewAsNext() {
    ShowFaces(true, false);
}

void NextBtn::SetViewAsLevelCompleted() {
    ShowFaces(true, false);
}

void NextBtn::SetViewAsCollectBonusLevelCompleted() {
    ShowFaces(false, true);
}

engine::ui::Text* NextBtn::CollectText() {
    // The text is remembered by serial and resolved again on each call, so no pointer to a
    // destroyed text is kept. When the serial no longer resolves, the collect face is searched
    // anew.
    if (auto* known = world().ResolveComponent<engine::ui::Text>(collectTextSerial_)) return known;
    engine::GameObject* face = world().Get(collectObj);
    auto* text = face ? face->GetComponentInChildren<engine::ui::Text>(true) : nullptr;
    collectTextSerial_ = text ? text->serial() : 0;
    return text;
}

void NextBtn::PlayCoinAnimation() {
    if (engine::ui::Image* image = btnImg()) image->SetEnabled(false);
    if (engine::GameObject* face = world().Get(collectObj)) face->SetActive(false);
    engine::GameObject* place = world().Get(coinGeneratePlace);
    engine::GameObject* target = world().Get(coinTarget);
    // Reference has to come first, since the assignments after it replace some of the values it
    // fills in.
    CoinFlightSettings settings = CoinFlightSettings::Reference(duration);
    settings.parent = transform();
    settings.generatePlace = place ? place->transform() : nullptr;
    settings.target = target ? target->transform() : nullptr;
    settings.coinTemplate =
        coinTemplate.empty() ? PlayerCoinManager::kCoinTemplatePath : coinTemplate;
    settings.scaleMin = 0.45f;
    settings.scaleMax = 0.55f;
    // With the default duration of 0.4 the two fade steps take 0.2 s each, so together they last
    // as long as the single scale step.
    settings.fadeSteps = {{1, 0.5f * duration}, {0, 0.5f * duration}};
    settings.scaleSteps = {{0.7f, duration}};
    CoinFlight::Play(settings);
}
