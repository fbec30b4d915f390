#pragma once

#include "drive/Driver.h"
#include "platform/Engine.h"
#include "platform/storage/Files.h"
#include "server/NetworkProvider.h"

#include <gtest/gtest.h>

namespace tarnwick {

/// Runs the game, without a scene, on devices that each have a data folder and share one record store.
class SavesTest : public testing::Test {
protected:
    /// Ends the game that is running, and starts it on that device an hour later.
    void Launch(const std::string& device = "a");
    /// Takes the loading scene's steps; they may stop at a dialog.
    void BeginLogin();
    void FinishLogin();
    /// All three.
    void LogIn(const std::string& device = "a");

    /// Submits the result of a level of episode 1, as the end of that level does, and lets the uploads run.
    void Win(int levelNumber, int stars, int points = 1000);
    static int StarsOf(int levelNumber);
    static int Amount(const char* item = "VirtualCurrency");

    enum class Press { Left, Right, Close };
    /// Waits for a dialog, which must have that message, and answers it.
    void AnswerDialog(const std::string& messageKey, Press press = Press::Left);

    static IConnectionMethods& Server() { return NetworkProvider::ConnectionMethods(); }
    /// A document of the selected profile's zone; null when there is none.
    static Json Document(const std::string& name);
    void PutDocument(const std::string& name, const std::string& content);
    /// Makes the cache refuse to write that document, as a full disk would, or accept it again.
    void BlockWritesOf(const std::string& name, bool blocked = true);

    ScratchFolder m_folder;
    std::unique_ptr<Driver> m_game;
    int m_launches = 0;

private:
    bool m_isLoggedIn = false;
};

} // namespace tarnwick
