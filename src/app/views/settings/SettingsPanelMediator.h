#pragma once

#include "app/views/settings/SettingsPanel.h"
#include "platform/mvc/Mediator.h"

namespace brimlux::app {

/// Counts each opening of the settings panel, and applies and stores every choice as it is made.
class SettingsPanelMediator final : public Mediator<SettingsPanel> {
public:
    using Mediator::Mediator;

private:
    void onRegister() override;
    void changeBackground(const QString& type);
    void rateApp();
};

}
