#pragma once

#include "platform/core/Ref.h"
#include "ui/focus/NCGameControllerEngine.h"

namespace tarnwick {

class Fields;
class Image;
class LocalizedRichTextText;

/// The picture and the caption of one controller button in a prompt.
struct ButtonMappingSpriteInfo {
    NCGameControllerEngine::NCControlElementID m_mappedId = {};
    Ref<Image> m_sprite;
    Ref<LocalizedRichTextText> m_text;

    void Describe(Fields& fields);
};

} // namespace tarnwick
