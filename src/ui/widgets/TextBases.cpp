/*
 * Finds the text component on first use and keeps it for later calls; while none is found, each
 * call searches again.
 */
#include "ui/widgets/TextBases.h"

#include "platform/Engine.h"
#include "platform/text/WorldText.h"
#include "platform/ui/TextLabel.h"

namespace tarnwick {

Ref<TextLabel> TextBase::Text() const
{
    if (!m_text) {
        m_text = GetComponent<TextLabel>();
    }
    return m_text;
}

Ref<WorldText> TextMeshBase::TextMesh() const
{
    if (!m_textMesh) {
        m_textMesh = GetComponent<WorldText>();
    }
    return m_textMesh;
}

} // namespace tarnwick
