#pragma once

#include "framework/runtime/Behaviour.h"

#include <any>

namespace tarnwick {

class Graphic;

/// Marks an object below a view as the receiver of the content that is stored under a name.
class ContentTag : public Behaviour {
public:
    void Describe(Fields& fields) override;
    const std::string& Tag() const { return m_tag; }
    /// Throws `std::bad_any_cast` for a value of the wrong kind.
    virtual void SetContent(const std::any& value) = 0;

private:
    std::string m_tag;
};

/// Takes a `Color` for its graphic.
class ColorTag final : public ContentTag {
public:
    void SetContent(const std::any& value) override;
};

/// Takes a `bool` that chooses its graphic's colour.
class ColorToggleTag final : public ContentTag {
public:
    void Describe(Fields& fields) override;
    void SetContent(const std::any& value) override;

private:
    void OnAwake() override;

    Color m_trueColor{0.0f, 1.0f, 0.0f, 1.0f};
    Color m_falseColor{0.5f, 0.5f, 0.5f, 1.0f};
    Ref<Graphic> m_graphic;
};

/// Takes an `Asset<Sprite>` for its image.
class SpriteTag final : public ContentTag {
public:
    void Describe(Fields& fields) override;
    void SetContent(const std::any& value) override;

private:
    bool m_setNativeSize = false;
};

} // namespace tarnwick
