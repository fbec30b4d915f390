#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class DeveloperLogo;
class RawImage;
class VideoPlayer;

/// Plays the logo video that suits the shape of its camera, then hands over to the developer's logo.
/// Any key, button or touch skips both.
class VistralLogoAnimation final : public Component {
public:
    void Describe(Fields& fields) override;
    const std::string& ClipFor(float aspect) const;

private:
    void Start() override;
    void Update() override;
    Routine PlayAfterDelay();
    void Complete(bool skip);

    bool m_skippable = true;
    Ref<DeveloperLogo> m_developerLogo;
    Ref<RawImage> m_picture;
    std::string m_videoClip16X9;
    std::string m_videoClip16X10;
    std::string m_videoClip4X3;
    std::string m_videoClip4P3X3;
    std::string m_videoClip19P5X9;
    Ref<VideoPlayer> m_player;
};

} // namespace tarnwick
