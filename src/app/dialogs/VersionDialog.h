#pragma once

#include "lib/dialogs/TitleDialog.h"

namespace brimlux::app {

/// The news of this version. Unlike other dialogs it outlasts a resize, which knows it by its class.
class VersionDialog final : public TitleDialog {
public:
    using TitleDialog::TitleDialog;
};

}
