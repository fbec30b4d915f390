#pragma once

#include "menus/lobbies/LobbyMenuPopup.h"
#include "server/records/TournamentData.h"

namespace tarnwick {

class TextLabel;

/// The golden eggs' lobby: the egg pages, the stars won in their levels, and a backdrop that travels with the pages.
class GoldenEggsLevelSelectPopup final : public LobbyMenuPopup {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    bool OnBackButtonPressed() override;
    void SetShade(Ref<RectTransform> shade) override;

    void SetDeltaAndImage(Ref<RectTransform> background);
    /// `value` runs from 0 to 1 over the pages.
    void ScrollBackGround(float value);
    void UpdateStarCount();
    void ScoreChanged(const TournamentScores&) { UpdateStarCount(); }

private:
    void OnAwake() override;
    void LateUpdate() override;
    /// Scales the picture so that its first scene covers the screen, and lays it out from its left end again.
    void FitBackdrop();

    Ref<TextLabel> m_stars;
    Ref<RectTransform> m_background;
    float scrollPos = 0.0f;
    float initialXPos = 0.0f;
    /// The share of the backdrop's width that its first scene takes.
    float m_openingShare = 1.0f;
    Ref<RectTransform> m_shade;
    /// Where the layout puts the picture before it is moved to its left end.
    Vec2 m_restingPosition{};
    /// In canvas units; the picture is fitted again when the screen's width changes.
    float m_fittedWidth = 0.0f;
    float m_scrollValue = 0.0f;
};

} // namespace tarnwick
