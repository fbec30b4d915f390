#pragma once

#include "platform/Engine.h"
#include "platform/scene/FrameLoop.h"

#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

namespace tarnwick {

/// A test with a fresh engine and the game's content. Any test fails on a logged error that no `Log::Capture` takes.
/// A test of the whole game makes a `Driver` (drive/Driver.h) instead.
class EngineTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    void Frames(int count = 1);
    void RunFor(double seconds);
    /// Instantiates a template that is written out in the test.
    Ref<GameObject> Spawn(std::string_view json);

    template <class T>
    static Ref<T> Make(std::string_view name = "Test")
    {
        return GameObject::Create(name)->AddComponent<T>();
    }

    Engine m_engine;

private:
    int m_spawnCount = 0;
};

/// The root of the source tree, where tests/plays and tests/journeys lie.
std::filesystem::path SourceFolder();

/// Whether `PlayFiles` looks into the folders within the one it is given.
enum class Subfolders { Left, Included };
/// The driver's scripts (`.play`) in a folder of the source tree, such as "tests/journeys", sorted by path.
std::vector<std::filesystem::path> PlayFiles(const std::filesystem::path& folder, Subfolders subfolders);

} // namespace tarnwick
