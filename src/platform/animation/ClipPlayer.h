#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/content/Resources.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class Poser;

/// What animators and skeletons share: named clips, a clock, and the posing of the objects below.
class ClipPlayer : public Component {
public:
    /// A clip's event, raised after the method of that name was called on this object's components.
    Event<std::string> EventFired;

    ClipPlayer();
    ~ClipPlayer() override;
    void Describe(Fields& fields) override;

    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    bool UsesUnscaledTime() const { return m_unscaledTime; }
    void SetUnscaledTime(bool unscaled) { m_unscaledTime = unscaled; }

    /// In the order of the template.
    std::vector<std::string> ClipNames() const;
    bool HasClip(std::string_view name) const { return m_clips.contains(name); }
    /// In seconds; 0 for an unknown name.
    float ClipLength(std::string_view name) const;

    /// Moves on by that time and poses the objects, as every frame does; 0 shows the current pose at once.
    virtual void Advance(float seconds) = 0;
    /// Forgets the rest pose and finds the animated objects anew.
    void Rebind();
    /// Throws `ContentError` for a track without its field or an event without its method.
    void CheckClips();
    /// The methods that the events of its clips call, each once.
    std::vector<std::string> CalledMethods() const;

protected:
    void OnEnable() override;

    /// Null, after a logged error, for an unknown name.
    Asset<AnimationClip> FindClip(std::string_view name) const;
    Poser& GetPoser();
    /// Fires the events from `from` up to but not including `to`, and those at the very end once it is reached.
    /// Times count on through loops. Stops early when `isCurrent` turns false.
    void FireEvents(const AnimationClip& clip, bool loop, float from, float to, const std::function<bool()>& isCurrent);

    OrderedMap<std::string, Asset<AnimationClip>> m_clips;

private:
    friend struct ClipPlayerList;

    std::unique_ptr<Poser> m_poser;
    float m_speed = 1.0f;
    bool m_unscaledTime = false;
    bool m_listed = false;
};

} // namespace tarnwick
