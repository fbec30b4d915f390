/*
 * Draws into a small window and reads single colours back from a captured frame. `Look` has to run
 * before `ColorAt`.
 */
#include "support/PictureTest.h"

#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"

namespace tarnwick {

PictureTest::PictureTest()
{
    Screen::SetSize(400, 200);
    m_camera = Spawn(R"({"position": [0, 0, -10], "components": {"Camera": {}}})")->GetComponent<Camera>();
}

void PictureTest::Look()
{
    Frames();
    m_picture = Graphics::Capture();
}

std::string PictureTest::ColorAt(Vec2 world) const
{
    const Vec2i point(m_camera->WorldToScreenPoint(world));
    // The picture's rows run against the screen's: in 200 rows, screen height 0 is row 199.
    const Pixel pixel = m_picture.At(point.x, m_picture.Height() - 1 - point.y);
    // Brings each channel to one hex digit: 255 gives f, 128 gives 8.
    return fmt::format("#{:x}{:x}{:x}", (pixel.r + 9) / 17, (pixel.g + 9) / 17, (pixel.b + 9) / 17);
}

} // namespace tarnwick
