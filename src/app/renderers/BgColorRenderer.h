#pragma once

#include "app/renderers/SwatchRow.h"
#include "lib/events/ChangeEvent.h"

namespace brimlux::app {

/// The row of the settings panel that offers the backgrounds.
class BgColorRenderer final : public SwatchRow {
public:
    BgColorRenderer();

    /// One of `BgType`; empty at first.
    [[nodiscard]] const QString& currentType() const { return currentType_; }
    void setCurrentType(const QString& type);

    ChangeSignal<QString> changed;

private:
    void build() override;

    QString currentType_;
};

}
