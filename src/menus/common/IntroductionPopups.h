#pragma once

#include "menus/common/MenuDialog.h"

namespace tarnwick {

class CanvasGroup;
class LocalizedRichTextText;

/// A panel that rises over a backdrop of its own, and sinks away when it is confirmed. Input is off while it moves.
class RisingPanelPopup : public MenuDialog {
public:
    void Describe(Fields& fields) override;
    /// Ends by closing the popup.
    void TweenOut();

protected:
    void TweenIn();
    Ref<Button> OkButton() const { return m_okButton; }
    void OnDestroy() override;

private:
    void SetMoving(bool isMoving);
    Routine Rise();
    Routine Sink();

    Ref<Button> m_okButton;
    Ref<CanvasGroup> m_background;
    Ref<RectTransform> m_panel;
    bool m_isMoving = false;
};

/// Counts as seen once it has been closed.
class EggHuntEventTutorialPopup final : public RisingPanelPopup {
public:
    static constexpr auto EggHuntIntroductionShown = "egg_hunt_introduction_shown";

    static bool ShouldShow() { return !IntroductionShown(); }
    static bool IntroductionShown();
    static void SetIntroductionShown(bool shown);

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    void Close() override;

private:
    Ref<LocalizedRichTextText> m_episodeText;
    bool m_firstTimeShown = false;
};

/// Counts as seen as soon as it opens.
class LeaderboardTutorialPopup final : public RisingPanelPopup {
public:
    static bool CanShow() { return !IntroductionShown(); }
    static bool IntroductionShown();
    /// False does not clear the profile's own record.
    static void SetIntroductionShown(bool shown);

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;

private:
    Ref<LocalizedRichTextText> m_episodeText;
};

/// Counts as seen as soon as it opens.
class WinterEventIntroductionPopup final : public Popup {
public:
    static constexpr int TotalQuests = 4;

    static bool CanShow() { return !IntroductionShown(); }
    static bool IntroductionShown();
    /// False does not clear the profile's own record.
    static void SetIntroductionShown(bool shown);

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;

private:
    Ref<Button> m_okButton;
    Ref<LocalizedRichTextText> m_completeAllQuestText;
};

/// Says what opens the mirror worlds, whenever their locked entry is pressed.
class MirrorWorldsDialogPopup final : public RisingPanelPopup {
public:
    void Init(Ref<PopupHost> host, std::any content) override;
    bool OnBackButtonPressed() override;
};

} // namespace tarnwick
