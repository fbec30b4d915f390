#pragma once

#include "platform/content/Resources.h"
#include "platform/core/Math.h"

namespace tarnwick {

class Sprite;
class Texture;

/// Tells of the connected controller, and gives the symbols of its buttons.
class NCGameControllerEngine {
public:
    enum class NCControlElementID {
        ButtonA,
        ButtonB,
        ButtonX,
        ButtonY,
        ButtonShoulderLeft,
        ButtonShoulderRight,
        ButtonTriggerLeft,
        ButtonTriggerRight,
        ButtonHome,
        ButtonMenu,
        ButtonOptions,
        ButtonUp,
        ButtonDown,
        ButtonLeft,
        ButtonRight,
        ButtonThumbstickLeft,
        ButtonThumbstickRight,
        Dpad,
        ThumbstickLeft,
        ThumbstickRight,
    };

    enum class NCSymbolWeight { Ultralight, Thin, Light, Regular, Medium, Semibold, Bold, Heavy, Black };

    /// How a screen should show the symbols.
    struct GlyphStyle {
        float pointSize = 150.0f;
        NCSymbolWeight weight = NCSymbolWeight::Regular;
        bool fill = true;
        bool forceSquare = false;
        Color color;
    };

    using InputCallback = std::function<void(int elementId, float value1, float value2)>;

    static bool DeviceHasControllerConnected();
    static bool DeviceHasExtendedControllerConnected();
    // Each replaces the callback given before.
    static bool RegisterControllerInputCallback(InputCallback callback);
    static bool RegisterControllerConnectedCallback(std::function<void()> callback);
    static bool RegisterControllerDisconnectedCallback(std::function<void()> callback);

    static void SetGlyphStyle(const GlyphStyle& style);
    static const GlyphStyle& GetGlyphStyle();
    /// A texture of one pixel when there is no such symbol.
    static Asset<Texture> GetGlyph(NCControlElementID elementID);
    /// Null when there is no such symbol.
    static Asset<Sprite> GetGlyphSprite(NCControlElementID elementID);
};

} // namespace tarnwick
