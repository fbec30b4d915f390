/*
 * Drives two popups: one holds the eagle's button, the other counts down to the eagle's return.
 * The countdown's Init picks pictures and text for the level's kind of eagle and stores the end
 * time, which UpdateCountdown then compares with the UTC clock on each Update. Input focus is
 * taken in OnStart and given back in Close, and m_hasFocus tells Close whether there is any to
 * give back.
 */
#include "hud/eagle/ZephrokPopups.h"

#include "framework/components/LocalizedRichTextText.h"
#include "framework/helpers/TimeUtil.h"
#include "framework/shell/GameEvents.h"
#include "hud/HudTools.h"
#include "model/GameOptions.h"
#include "platform/Engine.h"
#include "ui/buttons/ButtonBase.h"
#include "vudid/eagle/ZephrokController.h"

namespace tarnwick {

REGISTER_COMPONENT(ZephrokButtonPopup);
REGISTER_COMPONENT(ZephrokCooldownPopup);

void ZephrokButtonPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_eagleButton", m_eagleButton);
}

void ZephrokButtonPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    m_eagleButton->SetButtonInteractable(true);
}

void ZephrokButtonPopup::LevelEnded()
{
    // An override, set apart from the plain interactable flag that Init turns on.
    m_eagleButton->SetButtonInteractableOverride(false);
}

void ZephrokCooldownPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("closeBtn", closeBtn);
    fields.Add("cooldownText", cooldownText);
    fields.Add("textContent", textContent);
    fields.Add("sardineSprite", sardineSprite);
    fields.Add("spaceSardineSprite", spaceSardineSprite);
    fields.Add("bigGoldPaintBucketSprite", bigGoldPaintBucketSprite);
}

void ZephrokCooldownPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    // Without current options the popup falls back to the plain Zephrok.
    const EagleType kind = CurrentOptions() ? CurrentOptions()->AvailableEagle : EagleType::Zephrok;
    sardineSprite->SetActive(kind == EagleType::Zephrok);
    spaceSardineSprite->SetActive(kind == EagleType::Space || kind == EagleType::Buzzard);
    bigGoldPaintBucketSprite->SetActive(kind == EagleType::Skarra);
    textContent->SetShortLocalizationKey(kind == EagleType::Skarra ? "SKARRA_COOLDOWN_TEXT" : "ZEPHROK_COOLDOWN_TEXT");
    CooldownEnd = ZephrokController::Instance()->GetNextSardineDateTime(kind);
    // Raised before the first countdown, because that one closes the popup if the end has already
    // passed; listeners then still hear of the opening before the closing.
    GameEvents::Zephrok::CooldownPopupOpened.Raise();
    UpdateCountdown();
}

void ZephrokCooldownPopup::OnStart()
{
    // A popup that is already disappearing must not take the focus: its Close has run and would
    // not release it again.
    m_hasFocus = !IsDisappearing();
    if (m_hasFocus) {
        FocusInputs(true);
    }
}

void ZephrokCooldownPopup::UpdateCountdown()
{
    const DateTime now = WallClock::UtcNow();
    SetShown(cooldownText, CooldownEnd >= now);
    if (CooldownEnd < now) {
        Close();
    } else {
        cooldownText->SetArgument("Cooldown", TimeUtil::FormatTimeLeftVerbose(CooldownEnd - now));
    }
}

void ZephrokCooldownPopup::Close()
{
    // The countdown calls Close whenever it finds the end passed, so this guard lets the focus be
    // released and the event be raised just once.
    if (IsDisappearing()) {
        return;
    }
    Popup::Close();
    if (m_hasFocus) {
        FocusInputs(false);
    }
    GameEvents::Zephrok::CooldownPopupClosed.Raise();
}

} // namespace tarnwick
