#pragma once

#include "menus/common/MenuDialog.h"
#include "platform/core/Callback.h"

namespace tarnwick {

class LoadingFlowProgressBar;

// The buttons of these two are wired in their templates.
class BackToMainLobbyPopup final : public Popup {};
class DailyChallengeButtonPopup final : public Popup {};

/// Shows the progress of whatever its content table describes, and closes when that is complete.
class ContentLoadingPopup final : public Popup {
public:
    /// A `std::function<void(Ref<GameObject>)>` that adds a component to the popup.
    static constexpr auto AddComponentKey = "AddComponent";
    // Pointers to an `Event<int>`, an `Event<float>` and an `Event<>`.
    static constexpr auto LoadingStateProgressKey = "LoadingStateProgress";
    static constexpr auto LoadingSubStateProgressKey = "LoadingSubStateProgress";
    static constexpr auto LoadingStateCompleteKey = "LoadingStateComplete";
    static constexpr auto LoadingStateCurrentKey = "LoadingStateCurrent";
    /// An `int`, or the `EnumEntries` of the states.
    static constexpr auto LoadingStateMaxKey = "LoadingStateMax";

    Callback<> m_onCompleteCallback;

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    void OnLoadingComplete();

private:
    Ref<LoadingFlowProgressBar> m_loadingStateProgressBar;
};

/// The notice that the mirror worlds' effect was switched.
class MirrorWorldsEffectTogglePopup final : public MenuDialog {
public:
    void Describe(Fields& fields) override;
    void OnClickConfirm() { Close(); }

private:
    void OnStart() override { BeginModal(okButton); }

    Ref<GameObject> okButton;
};

} // namespace tarnwick
