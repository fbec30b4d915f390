#pragma once

#include "framework/runtime/Behaviour.h"
#include "platform/content/Resources.h"
#include "platform/core/OrderedMap.h"

#include <any>

namespace tarnwick {

class ContentTag;
class Sprite;

/// Values by tag name. Store texts as `std::string` and actions as `std::function`.
using ContentTable = OrderedMap<std::string, std::any>;

/// The root of a piece of UI with its content: a table, whose values go to the content tags below, or any record.
class UIView : public Behaviour {
public:
    /// A named set of tag values.
    struct ContentState {
        struct Content {
            std::string tag;
            std::string value;
            Asset<Sprite> sprite;

            void Describe(Fields& fields);
        };

        std::string Name;
        std::vector<Content> ContentData;

        void Describe(Fields& fields);
        /// Gives the values to the view's tags, and leaves its content as it is.
        void Apply(UIView& view) const;
    };

    void Describe(Fields& fields) override;

    /// Indexes the tags that are active now.
    void ReloadTags();
    Ref<ContentTag> FindTag(std::string_view tagName) const;
    std::vector<Ref<ContentTag>> FindTags(std::string_view tagName) const;
    /// A sprite wins over the content.
    void SetTagContent(std::string_view tagName, const std::any& content, const Asset<Sprite>& sprite = {});

    virtual void SetContent(std::any content);
    /// Stores an entry in the content table without touching a tag.
    virtual void AddContent(const std::string& key, std::any value);
    virtual void ChangeState(std::string_view contentKey);
    void CreateContentDictionary();

    /// Null without content and, with a warning, for content of another type.
    template <class T>
    T* GetContent()
    {
        return HoldsContentOf(typeid(T)) ? std::any_cast<T>(&m_content) : nullptr;
    }
    /// An entry of the content table, or null. Throws for an entry of another type.
    template <class T>
    T* GetContent(std::string_view tagName)
    {
        std::any* value = FindContentValue(tagName);
        return value != nullptr ? &std::any_cast<T&>(*value) : nullptr;
    }
    template <class T>
    T GetContentValue(std::string_view tagName, T defaultValue = {})
    {
        const T* value = GetContent<T>(tagName);
        return value != nullptr ? *value : defaultValue;
    }
    /// Runs the `std::function<void(Parameter...)>` of that name in the content table, if there is one.
    template <class... Parameter>
    void RunCallback(std::string_view name, Parameter... parameter)
    {
        if (const auto callback = GetContentValue<std::function<void(Parameter...)>>(name)) {
            callback(parameter...);
        }
    }

protected:
    void OnAwake() override;

private:
    bool HoldsContentOf(const std::type_info& type) const;
    std::any* FindContentValue(std::string_view tagName);

    std::vector<ContentState> m_states;
    OrderedMap<std::string, std::vector<ContentState::Content>> m_stateDictionary;
    OrderedMap<std::string, std::vector<Ref<ContentTag>>> m_tags;
    std::any m_content;
};

} // namespace tarnwick
