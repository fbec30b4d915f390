/*
 * Holds one content value for a piece of UI and deals its table entries out to the ContentTag
 * components below it. ReloadTags builds the index by name, which SetContent, ChangeState and
 * ContentState::Apply all reach through SetTagContent. A tag that is added or renamed later gets
 * nothing until ReloadTags runs again.
 */
#include "ui/views/UIView.h"

#include "platform/Engine.h"
#include "platform/render/Sprite.h"
#include "ui/views/ContentTag.h"

namespace tarnwick {

REGISTER_COMPONENT(UIView);

void UIView::ContentState::Content::Describe(Fields& fields)
{
    fields.Add("tag", tag);
    fields.Add("value", value);
    fields.Add("sprite", sprite);
}

void UIView::ContentState::Describe(Fields& fields)
{
    fields.Add("m_name", Name);
    fields.Add("m_data", ContentData);
}

void UIView::ContentState::Apply(UIView& view) const
{
    for (const Content& content : ContentData) {
        view.SetTagContent(content.tag, content.value, content.sprite);
    }
}

void UIView::Describe(Fields& fields)
{
    fields.Add("m_states", m_states);
}

void UIView::ReloadTags()
{
    m_tags.clear();
    for (const Ref<ContentTag>& tag : GetComponentsInChildren<ContentTag>()) {
        m_tags[tag->Tag()].push_back(tag);
    }
}

Ref<ContentTag> UIView::FindTag(std::string_view tagName) const
{
    const auto* tags = m_tags.Find(tagName);
    // A list enters m_tags only together with its first tag, so front() has an element to return.
    return tags != nullptr ? tags->front() : nullptr;
}

std::vector<Ref<ContentTag>> UIView::FindTags(std::string_view tagName) const
{
    const auto* tags = m_tags.Find(tagName);
    return tags != nullptr ? *tags : std::vector<Ref<ContentTag>>();
}

void UIView::SetTagContent(std::string_view tagName, const std::any& content, const Asset<Sprite>& sprite)
{
    // FindTags returns a copy, so the loop holds even if a tag's SetContent causes the index to be
    // rebuilt.
    for (const Ref<ContentTag>& tag : FindTags(tagName)) {
        if (tag) {
            tag->SetContent(sprite ? std::any(sprite) : content);
        }
    }
}

void UIView::SetContent(std::any content)
{
    // Stored before the tags are served: if a tag throws on a wrong type, the view already holds
    // the new content, and the remaining entries are not delivered.
    m_content = std::move(content);
    if (const auto* table = std::any_cast<ContentTable>(&m_content)) {
        for (const auto& [tagName, value] : *table) {
            SetTagContent(tagName, value);
        }
    }
}

void UIView::AddContent(const std::string& key, std::any value)
{
    if (!m_content.has_value()) {
        m_content = ContentTable();
    }
    if (auto* table = std::any_cast<ContentTable>(&m_content)) {
        (*table)[key] = std::move(value);
    } else {
        Log::Warning("Content is something other than hashtable! Couldn't add {}", key);
    }
}

void UIView::ChangeState(std::string_view contentKey)
{
    // Finds states only after CreateContentDictionary has copied them from m_states.
    const auto* entries = m_stateDictionary.Find(contentKey);
    if (entries == nullptr) {
        Log::Error("State dictionary missing key: {}", contentKey);
        return;
    }
    // The new table replaces the whole content, so entries the state does not name are gone from
    // it, though their tags go on showing the old value.
    ContentTable table;
    for (const ContentState::Content& entry : *entries) {
        table[entry.tag] = entry.sprite ? std::any(entry.sprite) : std::any(entry.value);
    }
    SetContent(std::move(table));
}

void UIView::CreateContentDictionary()
{
    for (const ContentState& state : m_states) {
        // Of two states with the same name, the later one wins.
        m_stateDictionary[state.Name] = state.ContentData;
    }
}

void UIView::OnAwake()
{
    ReloadTags();
}

bool UIView::HoldsContentOf(const std::type_info& type) const
{
    // An empty std::any reports the type void, so a view without content fails the comparison
    // below without a warning.
    if (m_content.has_value() && m_content.type() != type) {
        Log::Warning("{} GetContent: couldn't cast m_content", ObjectName());
    }
    return m_content.type() == type;
}

std::any* UIView::FindContentValue(std::string_view tagName)
{
    ContentTable* table = GetContent<ContentTable>();
    std::any* value = table != nullptr ? table->Find(tagName) : nullptr;
    // An entry that holds no value counts as absent, which lets GetContentValue fall back to its
    // default instead of throwing from the cast.
    return value != nullptr && value->has_value() ? value : nullptr;
}

} // namespace tarnwick
