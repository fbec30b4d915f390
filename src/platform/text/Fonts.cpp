#include "platform/text/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <thread>

namespace tarnwick {

namespace {

/// The font map being made on a thread of its own, until the thread that lays out text takes it.
struct Loading {
    std::thread thread;
    PangoFontMap* map = nullptr;
    /// Once a font map is in use, fontconfig has read its configuration, which must then stay as it is.
    bool isDone = false;
};

Loading& TheLoading()
{
    // Never taken apart: a process may end before its first text, while the thread still reads.
    static auto& loading = *new Loading;
    return loading;
}

/// Whether the configuration names a folder for the fonts' caches; without one fontconfig would add its own.
bool HasCacheFolder(FcConfig* config)
{
    FcStrList* folders = FcConfigGetCacheDirs(config);
    const bool has = folders != nullptr && FcStrListNext(folders) != nullptr;
    if (folders != nullptr) {
        FcStrListDone(folders);
    }
    return has;
}

} // namespace

FcConfig* Fonts::ReadSystemConfiguration()
{
    FcConfig* config = FcConfigCreate();
    if (config != nullptr
        && (!FcConfigParseAndLoad(config, nullptr, FcTrue) || !HasCacheFolder(config) || !FcConfigBuildFonts(config))) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

void Fonts::BeginLoading()
{
    Loading& loading = TheLoading();
    if (loading.thread.joinable() || loading.isDone) {
        return;
    }
    loading.thread = std::thread([&loading] {
        // Once current, the configuration lives as long as the process.
        if (FcConfig* config = ReadSystemConfiguration(); config != nullptr && !FcConfigSetCurrent(config)) {
            FcConfigDestroy(config);
        }
        // Pango then starts its own reading, which finds the configuration read.
        loading.map = pango_cairo_font_map_new();
    });
}

PangoFontMap* Fonts::Map()
{
    Loading& loading = TheLoading();
    if (loading.thread.joinable()) {
        loading.thread.join();
        pango_cairo_font_map_set_default(PANGO_CAIRO_FONT_MAP(loading.map));
        g_object_unref(loading.map);
        loading.map = nullptr;
    }
    loading.isDone = true;
    return pango_cairo_font_map_get_default();
}

} // namespace tarnwick
