#pragma once

#include "drive/Driver.h"
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"
#include "ui/popups/PopupHost.h"

#include <gtest/gtest.h>

namespace tarnwick {

/// The game's managers, with the gallery of the UI kit on the screen.
class ScreenTest : public testing::Test {
protected:
    ScreenTest() { Play("show KitGallery\nwait popup KitGallery"); }

    void Play(std::string_view script) { m_driver.Run(script); }
    std::string Popups() { return m_driver.Report().At("popups").Dump(); }
    std::string Focus() { return m_driver.Report().At("focus").AsString(); }
    template <class T>
    static Ref<T> Find(std::string_view path)
    {
        return GameObject::Find(path)->GetComponent<T>();
    }

    Driver m_driver;
};

} // namespace tarnwick
