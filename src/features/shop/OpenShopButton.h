#pragma once

#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

/// Opens the power-up shop.
class OpenShopButton final : public ButtonBase {
public:
    void OnClick() override;
};

/// Opens the power-up shop from a menu, whose popups hide until it closes.
class OpenShopMenuButton final : public ButtonBase {
public:
    void OnClick() override;
};

} // namespace tarnwick
