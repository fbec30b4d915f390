#pragma once

#include "menus/common/MenuDialog.h"
#include "platform/content/Resources.h"
#include "ui/buttons/ButtonBase.h"
#include "ui/localization/Localizer.h"

namespace tarnwick {

class GridLayoutGroup;
class Sprite;
class TextLabel;

/// Stores its language and switches every text to it.
class LanguageSelectButton final : public ButtonBase {
public:
    static inline Event<Ref<LanguageSelectButton>> OnButtonClicked;

    void Describe(Fields& fields) override;
    void OnClick() override;

    const Localizer::Locale& Locale() const { return m_locale; }
    void SetLocale(Localizer::Locale locale) { m_locale = std::move(locale); }
    Ref<TextLabel> Text() const { return m_text; }
    /// True gives the look of a language that can be chosen, false that of the current one.
    void SetLanguageSelectedState(bool selected);

private:
    Ref<Image> m_image;
    Asset<Sprite> m_enabledSprite;
    Asset<Sprite> m_disabledSprite;
    Localizer::Locale m_locale;
    Ref<TextLabel> m_text;
};

class LanguageSelectPopup final : public MenuDialog {
public:
    struct LanguageButtonConfig {
        /// The language's own name for itself.
        std::string ButtonText;
        Localizer::Locale Locale;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    void Close() override;

    /// Marks that region's language as the current one.
    void SelectButton(std::string_view localeCode);

private:
    void LanguageButtonPressed(Ref<LanguageSelectButton> button);
    void SetLanguageButtonNavigation();

    std::vector<LanguageButtonConfig> m_languages;
    Ref<RectTransform> m_languageButtonsRoot;
    Ref<LanguageSelectButton> m_languageButtonPrefab;
    Ref<GridLayoutGroup> m_gridLayout;
    Ref<Button> m_closeButton;
    std::vector<Ref<LanguageSelectButton>> m_languageButtons;
};

} // namespace tarnwick
