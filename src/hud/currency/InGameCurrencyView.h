#pragma once

#include "platform/animation/Tween.h"
#include "platform/scene/GameObject.h"

namespace tarnwick {

class FlyingReceivableTrail;
class Image;
class LocalizedRichTextText;
class ParticleSystem;
class RectTransform;

/// The currency that a box in a level holds.
enum class BoxCurrencyType { VirtualCurrency, CarnivalCurrency };

/// The counters that slide down while a level's coins or tickets fly into them, and slide away a moment after the
/// last one arrived. They only show: the amounts are granted elsewhere.
class InGameCurrencyView final : public Component {
public:
    enum class ContainerState { Hidden, SlidingIn, Visible, SlidingOut };

    struct ContainerAnim {
        Ref<RectTransform> Container;
        Ref<LocalizedRichTextText> IncreaseText;
        Vec2 RestingPos;
        Vec2 HiddenPos;
        ContainerState State = ContainerState::Hidden;
        Tween Slide;
        /// Trails that still fly into this counter.
        int BurstsActive = 0;
        bool PendingSlideOut = false;
    };

    /// The view that woke up last, while it lives.
    static Ref<InGameCurrencyView> Instance();
    /// Items per flight: one for each unit below 11, then ever more units to an item.
    static std::vector<int> SplitIntoItems(int quantity);

    void Describe(Fields& fields) override;

    void ShowCurrency(BoxCurrencyType currency, bool show);
    /// Flies `quantity` units from `sourcePos` (on the popup's canvas, in world units) into the counter. Start it on
    /// the game's routine runner: it outlives the view.
    static Routine TrailFrom(
        Ref<InGameCurrencyView> view, Vec2 sourcePos, BoxCurrencyType currency, int quantity, float initialDelay);
    void RefreshStats();
    void AddToShownAmount(BoxCurrencyType currency, int amount);
    void PlaySparkles(BoxCurrencyType currency, bool play);
    void EnableSparkles();
    void DisableSparkles();
    void FinishAllTrails();
    void StartSlideIn(ContainerAnim& anim);
    void StartSlideOut(ContainerAnim& anim);
    /// The share of a full slide that lies between the two places, at least 5%.
    static float DistanceRatio(const ContainerAnim& anim, Vec2 from, Vec2 to);
    void OnBurstFinished(ContainerAnim& anim);

    int ShownAmount(BoxCurrencyType currency) const;
    const ContainerAnim& Anim(BoxCurrencyType currency) const;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    ContainerAnim& AnimOf(BoxCurrencyType currency);
    ContainerAnim InitContainerAnim(Ref<RectTransform> container, Ref<LocalizedRichTextText> increaseText) const;
    void ResetContainerAnim(ContainerAnim& anim);
    void Slide(ContainerAnim& anim, Vec2 to, float fullSeconds, Ease ease, ContainerState during, ContainerState after);
    static void SetCurrencyText(const Ref<LocalizedRichTextText>& label, int amount);
    static void SetIncreaseText(const Ref<LocalizedRichTextText>& label, int amount);

    Ref<RectTransform> m_coinsContainer;
    Ref<RectTransform> m_ticketsContainer;
    Ref<LocalizedRichTextText> m_coinsText;
    Ref<LocalizedRichTextText> m_ticketsText;
    Ref<LocalizedRichTextText> m_coinsIncreaseText;
    Ref<LocalizedRichTextText> m_ticketsIncreaseText;
    Ref<Image> m_coinsIcon;
    Ref<Image> m_ticketsIcon;
    Ref<ParticleSystem> m_coinsSparkle;
    Ref<ParticleSystem> m_ticketsSparkle;
    Ref<FlyingReceivableTrail> m_receivableTrailTemplate;
    float m_slideInDuration = 0.25f;
    float m_slideOutDuration = 0.25f;
    float m_hiddenOffsetY = 150.0f;
    float m_visibleHoldDuration = 1.0f;

    int m_coinAmount = 0;
    int m_coinIncreaseAmount = 0;
    int m_ticketAmount = 0;
    int m_ticketIncreaseAmount = 0;
    ContainerAnim m_coinsAnim;
    ContainerAnim m_ticketsAnim;
};

} // namespace tarnwick
