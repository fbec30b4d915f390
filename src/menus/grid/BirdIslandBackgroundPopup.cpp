/*
 * Shows an episode's backdrop as two stacked pictures, the current page's below and the next
 * page's on top. OnAwake picks the sprites and the mirroring; after that Update follows the grid's
 * scroll position, swaps the pair when the whole page number changes and uses the fraction as the
 * upper picture's alpha.
 */
#include "menus/grid/BirdIslandBackgroundPopup.h"

#include "framework/shell/SceneChanger.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/episodes/EpisodeUIDataSO.h"
#include "menus/grid/BirdIslandLevelButtonSpawner.h"
#include "menus/lobbies/CrossFadeBackground.h"
#include "platform/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Fitters.h"
#include "platform/ui/Image.h"
#include "view/scenery/MirrorWorldEffect.h"
#include "view/scenery/MirrorWorldEffectUI.h"

namespace tarnwick {

REGISTER_COMPONENT(BirdIslandBackgroundPopup);

namespace {

void SetPicture(Image& image, const Asset<Sprite>& picture)
{
    image.SetSprite(picture);
    image.GetComponent<AspectRatioFitter>()->SetAspectRatio(picture->Size().x / picture->Size().y);
}

} // namespace

void BirdIslandBackgroundPopup::LoadLobby()
{
    SceneChanger::LoadSceneByTag(SceneChanger::GetLobbyTag(EpisodeController::Instance()->GetCurrentWorld()));
}

void BirdIslandBackgroundPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_pictures", m_pictures);
}

bool BirdIslandBackgroundPopup::OnBackButtonPressed()
{
    LoadLobby();
    return true;
}

void BirdIslandBackgroundPopup::OnAwake()
{
    Popup::OnAwake();
    const EpisodeUIDataSO& looks = EpisodeController::Instance()->UIData();
    const int episodeId = BirdIslandController::Instance()->EpisodeID();
    m_sprites = looks.GetEpisodeBackgrounds(episodeId);
    for (const Ref<Image>& image : {m_pictures->Background(), m_pictures->Overlay()}) {
        RectTransform::Of(image)->SetPivot(looks.GetEpisodeBgPivot(episodeId));
    }
    // Where an episode has several backgrounds, only the mirror world variant of Beak Impact is
    // flipped; elsewhere the episode's mirror effects setting decides. The flip is a negative x
    // scale on the parent of both pictures, so they stay aligned.
    const bool isMirrored = looks.HasMultiBackgrounds(episodeId) ? BirdIslandController::IsMirrorWorldsBeakImpact()
                                                                 : looks.HasMirrorWorldsEffects(episodeId);
    m_pictures->GetTransform()->SetLocalScale(Vec2(isMirrored ? -1.0f : 1.0f, 1.0f));
    ShowPictures(0);
    GetComponent<MirrorWorldEffectUI>()->SetEffectActive(
        looks.HasMirrorWorldsEffects(episodeId) && MirrorWorldEffect::EffectDesired());
}

// Needs at least one sprite, as at() throws on an empty list. On the last page the upper picture
// repeats the lower one: with three sprites, page 2 shows sprite 2 twice.
void BirdIslandBackgroundPopup::ShowPictures(int basePage)
{
    m_basePage = basePage;
    const std::size_t base = static_cast<std::size_t>(basePage);
    SetPicture(*m_pictures->Background(), m_sprites.at(base));
    SetPicture(*m_pictures->Overlay(), m_sprites.at(std::min(base + 1, m_sprites.size() - 1)));
}

void BirdIslandBackgroundPopup::Update()
{
    const Ref<BirdIslandLevelButtonSpawner> grid = BirdIslandLevelButtonSpawner::Find();
    if (!grid || m_sprites.size() < 2) {
        return;
    }
    // A position of 1.3 gives base page 1 and an alpha of 0.3, so sprite 2 shows faintly over
    // sprite 1. The clamp keeps overscrolling, and a bonus page without a sprite of its own, on
    // the last picture.
    const float cursor = Clamp(grid->GetScrollPosition(), 0.0f, static_cast<float>(m_sprites.size() - 1));
    const int basePage = static_cast<int>(cursor);
    if (basePage != m_basePage) {
        ShowPictures(basePage);
    }
    m_pictures->Overlay()->SetAlpha(cursor - static_cast<float>(basePage));
}

} // namespace tarnwick
