#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

/// Gives a level music of its own in place of its theme's ambience.
class MusicHandler final : public Component {
public:
    void Describe(Fields& fields) override;

    std::string MusicEvent;

private:
    void Start() override;
    void OnDisable() override { StopMusic(); }
    void StopMusic() const;
};

} // namespace tarnwick
