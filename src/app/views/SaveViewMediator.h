#pragma once

#include "app/views/SaveView.h"
#include "platform/mvc/Mediator.h"

namespace brimlux::app {

/// Hands the picture to the save screen, and turns taps on its tiles into requests.
class SaveViewMediator final : public Mediator<SaveView> {
public:
    using Mediator::Mediator;

private:
    void onRegister() override;
    void onTileClicked(const QString& type);
    void offerInstagram();
    void askForSize();
    void askForCustomSize(QSize pictureSize);
};

}
