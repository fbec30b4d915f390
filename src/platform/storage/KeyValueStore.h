#pragma once

#include <string>

namespace tarnwick {

/// Small stored settings, kept in the data folder (in memory while none is set). Main thread only.
///
/// Reads come from memory and every change is written at once. A key read as another type than it was stored with
/// gives the fallback. A damaged file is set aside; when the file cannot be written, the values last for this run.
class KeyValueStore {
public:
    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0.0f);
    static std::string GetString(const std::string& key, const std::string& fallback = {});

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    /// Lets go of the file; the next use opens the store of the data folder anew.
    static void Close();
};

} // namespace tarnwick
