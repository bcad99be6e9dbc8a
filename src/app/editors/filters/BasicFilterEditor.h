#pragma once

#include "app/editors/AbstractEditor.h"

namespace brimlux::app {

/// Gives the picture one of the looks of the filters menu, at a chosen strength.
class BasicFilterEditor final : public AbstractEditor {
public:
    BasicFilterEditor(EditView& editView, QString filterType)
        : AbstractEditor(editView), filterType_(std::move(filterType)) {}

private:
    void createChildren() override;
    void render(Bitmap& target, const Bitmap& source) override;

    QString filterType_;
    double amount_ = 0.5;
};

}
