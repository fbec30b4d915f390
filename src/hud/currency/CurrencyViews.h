#pragma once

#include "platform/scene/GameObject.h"

namespace tarnwick {

class FlyingReceivableTrail;
class Image;
class ParticleSystem;
class TextLabel;

/// A counter of the top bar. Rewards fly into it, and its number never runs ahead of them.
class CurrencyView : public Component {
public:
    /// The animations that are feeding the counter; a refresh waits until there are none.
    int AnimationControllersActive = 0;

    void Describe(Fields& fields) override;

    virtual void AddToShownAmount(int amount) = 0;
    /// Reads the balance.
    virtual void RefreshStats() = 0;
    virtual void RefreshStatsWhenNotInAnimation();
    void PlaySparkles(bool play);
    /// The number the counter shows.
    int ShownAmount() const { return m_drawn; }

protected:
    /// Flies an icon for each of the amounts from `source` into the counter.
    static Routine Trail(
        Ref<CurrencyView> view, Ref<Transform> source, std::vector<int> amounts, float initialDelay, bool playAudio);

    void OnEnable() override { RefreshStatsWhenNotInAnimation(); }
    /// Called when the last trail into the counter has landed.
    virtual void OnTrailsLanded() {}
    void Draw(int amount);
    Ref<Transform> Target() const;

private:
    Ref<TextLabel> m_text;
    Ref<Image> m_icon;
    Ref<FlyingReceivableTrail> m_receivableTrailTemplate;
    Ref<ParticleSystem> m_sparkle;
    int m_drawn = 0;
};

class CoinsView final : public CurrencyView {
public:
    /// The counter that was made last, while it lives.
    static Ref<CoinsView> Instance();
    static Ref<Transform> CoinTargetTransform();
    /// What each flying icon carries. With 0 `coinsPerStep`, more coins make more icons, but ever more slowly.
    static std::vector<int> SplitIntoIcons(int coinQuantity, int coinsPerStep);

    Routine TrailFrom(Ref<Transform> source, int coinQuantity, float initialDelay, int coinsPerStep, bool playAudio);
    void AddToShownAmount(int amount) override;
    void RefreshStats() override;
    /// Turns a negative balance into a small one.
    void FixBalance();

private:
    void Awake() override;

    int m_inventoryAmount = 0;
    /// Coins that have arrived but are not in the balance yet.
    int m_pendingAmount = 0;
};

class CarnivalTicketsView final : public CurrencyView {
public:
    /// Cleared whenever the counter is enabled.
    bool SuppressInventoryRefresh = false;

    static Ref<CarnivalTicketsView> Instance();
    static Ref<Transform> CoinTargetTransform();

    Routine TrailFrom(Ref<Transform> source, int coinQuantity, float initialDelay, bool playAudio);
    void AddToShownAmount(int amount) override;
    void RefreshStats() override;
    void RefreshStatsWhenNotInAnimation() override;

private:
    void Awake() override;
    void OnEnable() override;
    void OnTrailsLanded() override;

    int m_shownAmount = 0;
};

} // namespace tarnwick
