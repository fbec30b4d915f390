/*
 * Common ground for lobby popups: a shade of their own, the round buttons and a default button for
 * the focus. Init swaps in the shade, and DressShade fits a picture to one.
 */
#include "menus/lobbies/LobbyMenuPopup.h"

#include "menus/common/SmallRoundButtonsPopup.h"
#include "menus/spawners/EpisodesButtonSpawner.h"
#include "platform/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Fitters.h"
#include "platform/ui/Image.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

void LobbyMenuPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_ownShade", m_ownShade);
}

void LobbyMenuPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    if (m_ownShade) {
        SetShade(m_ownShade);
        m_shade = nullptr; // The host would take it for its own when the popup closes.
    }
}

Ref<GameObject> LobbyMenuPopup::GetLobbyButton()
{
    // Null when the popup has no spawner, so callers must allow for a lobby without a button.
    const Ref<EpisodesButtonSpawner> spawner = GetComponentInChildren<EpisodesButtonSpawner>();
    return spawner ? spawner->GetFirstEpisodeTile() : nullptr;
}

Ref<SmallRoundButtonsPopup> LobbyMenuPopup::ShowRoundButtons()
{
    m_roundButtons = PopupHost::Show<SmallRoundButtonsPopup>();
    // Starts with none showing, so the caller turns on just those its lobby needs.
    m_roundButtons->HideAllButtons();
    return m_roundButtons;
}

void LobbyMenuPopup::DressShade(Ref<RectTransform> shade, const Asset<Sprite>& picture, std::optional<Vec2> pivot)
{
    const Ref<Image> image = shade->GetComponentInChildren<Image>();
    if (!image || !picture) {
        return;
    }
    image->SetSprite(picture);
    if (pivot) {
        RectTransform::Of(image)->SetPivot(*pivot);
    }
    // A picture of 1600 by 800 gives a ratio of 2; the check on the height keeps an empty one from
    // dividing by zero.
    if (const auto fitter = shade->GetComponentInChildren<AspectRatioFitter>(); fitter && picture->Size().y > 0.0f) {
        fitter->SetAspectRatio(picture->Size().x / picture->Size().y);
    }
}

} // namespace tarnwick
