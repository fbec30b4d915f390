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
    /// A resized screen gives the backdrop another size: it is laid out again, and keeps its place in the pages.
    void Update() override;
    /// Scales the backdrop so that its first scene covers the screen, and puts its left end at the screen's.
    void FitBackground();

    Ref<TextLabel> m_stars;
    Ref<RectTransform> m_background;
    Ref<RectTransform> m_shade;
    /// The shade's size that the backdrop was fitted to, and the backdrop's place before it was moved.
    Vec2 m_fittedShadeSize{0.0f};
    Vec2 m_restingPosition{0.0f};
    float m_scrollValue = 0.0f;
    float scrollPos = 0.0f;
    float initialXPos = 0.0f;
    /// The share of the backdrop's width that its first scene takes.
    float m_openingShare = 1.0f;
};

} // namespace tarnwick
