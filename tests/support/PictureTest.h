#pragma once

#include "platform/render/Bitmap.h"
#include "platform/render/Camera.h"
#include "support/EngineTest.h"

namespace tarnwick {

/// A test that looks at what is drawn. Its camera shows 20 x 10 units round the origin, on black.
class PictureTest : public EngineTest {
protected:
    PictureTest();

    /// Runs a frame and keeps its picture.
    void Look();
    /// The picture's colour at a world point, as "#rgb".
    std::string ColorAt(Vec2 world) const;

    Ref<Camera> m_camera;
    Bitmap m_picture;
};

} // namespace tarnwick
