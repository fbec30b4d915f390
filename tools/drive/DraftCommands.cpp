/*
 * Lets a script choose from the bird draft by clicking, as a player would. The command waits until
 * the ring takes input, resolves its word to one of the buttons on show, and clicks the middle of
 * that button through the driver. A choice that is not on offer fails with the names that are.
 */
#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "features/carnival/random/BirdDraftPopup.h"
#include "hud/buttons/BirdDraftButton.h"
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"
#include "ui/popups/PopupHost.h"

#include <charconv>
#include <fmt/ranges.h>

namespace tarnwick {
namespace {

bool RingIsOpen(const BirdDraftPopup& draft)
{
    // A pending choice alone is not enough: a click sent before some shown button is interactable
    // could be lost.
    return draft.ChoicePending() && draft.LastState() == 0.0f
        && std::ranges::any_of(draft.Buttons(), [](const Ref<BirdDraftButton>& button) {
               return button->GetGameObject()->ActiveSelf() && button->IsInteractable();
           });
}

/// The offered button of that bird, or the n-th offered button when `choice` is a number from 1.
Ref<BirdDraftButton> Offered(const BirdDraftPopup& draft, const std::string& choice)
{
    // Hidden buttons are left out before counting: with the first of three hidden, `draft 2` means
    // the third.
    std::vector<Ref<BirdDraftButton>> offered;
    for (const Ref<BirdDraftButton>& button : draft.Buttons()) {
        if (button->GetGameObject()->ActiveSelf()) {
            offered.push_back(button);
        }
    }
    int number = 0;
    const auto [end, error] = std::from_chars(choice.data(), choice.data() + choice.size(), number);
    // Only a word that is a number to its end counts as one, so "2nd" is looked up as a name. A
    // number out of range gives null and is not tried as a name.
    if (error == std::errc() && end == choice.data() + choice.size()) {
        return number >= 1 && number <= std::ssize(offered) ? offered[static_cast<std::size_t>(number - 1)] : nullptr;
    }
    const auto found = std::ranges::find(offered, choice, &BirdDraftButton::BirdName);
    return found != offered.end() ? *found : nullptr;
}

void Draft(Driver& driver, const Arguments& arguments)
{
    // Checked first, so that a script without a level fails at once and not after the whole wait.
    if (!LevelPlay::Model()) {
        throw ScriptFailure("no level is running");
    }
    driver.WaitUntil("the bird draft to offer its choice", [] {
        const Ref<BirdDraftPopup> draft = PopupHost::Get<BirdDraftPopup>();
        return draft && RingIsOpen(*draft);
    });
    const Ref<BirdDraftPopup> draft = PopupHost::Get<BirdDraftPopup>();
    const Ref<BirdDraftButton> button = Offered(*draft, arguments.Word(0));
    if (!button) {
        std::vector<std::string> names;
        for (const Ref<BirdDraftButton>& each : draft->Buttons()) {
            if (each->GetGameObject()->ActiveSelf()) {
                names.push_back(each->BirdName());
            }
        }
        throw ScriptFailure(fmt::format("the draft offers no {}, only {}", arguments.Word(0), fmt::join(names, ", ")));
    }
    const Ref<RectTransform> rect = RectTransform::Of(button->GetGameObject());
    driver.Click(rect->LocalToScreen(rect->GetRect().Center()));
}

const DriverCommand draft("draft", "BIRD|N", "pick that bird, or the n-th one offered, from the draft ring", Draft);

} // namespace
} // namespace tarnwick
