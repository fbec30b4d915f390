#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class TextLabel;
class WorldText;

/// A component that writes to the label on its object.
class TextBase : public Component {
public:
    Ref<TextLabel> Text() const;

private:
    mutable Ref<TextLabel> m_text;
};

/// Every label of the UI reads tags, so these need nothing more.
class RichTextTextBase : public TextBase {};

class TextMeshUiBase : public TextBase {
public:
    Ref<TextLabel> TextMesh() const { return Text(); }
};

/// A component that writes to the world text on its object.
class TextMeshBase : public Component {
public:
    Ref<WorldText> TextMesh() const;

private:
    mutable Ref<WorldText> m_textMesh;
};

} // namespace tarnwick
