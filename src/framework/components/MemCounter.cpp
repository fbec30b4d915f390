/*
 * Writes the heap's size on its label in every Update, and does nothing when no label is set.
 */
#include "framework/components/MemCounter.h"

#include "platform/Engine.h"
#include "platform/ui/TextLabel.h"
#include "platform/window/Desktop.h"

namespace tarnwick {

REGISTER_COMPONENT(MemCounter);

namespace {

constexpr std::size_t BytesPerMebibyte = 1 << 20;

} // namespace

void MemCounter::Describe(Fields& fields)
{
    fields.Add("m_memLabel", m_memLabel);
}

void MemCounter::Start()
{
    if (m_memLabel) {
        // A placeholder until the first Update.
        m_memLabel->SetText("???");
    }
}

void MemCounter::Update()
{
    if (m_memLabel) {
        // For 5,242,880 bytes the label reads "MEM: 5".
        m_memLabel->SetText(fmt::format("MEM: {}", Desktop::HeapBytes() / BytesPerMebibyte));
    }
}

} // namespace tarnwick
