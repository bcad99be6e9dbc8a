#pragma once

#include "lib/dialogs/BaseDialog.h"

namespace brimlux::inline lib {

/// A dialog headed by a title and a line in the accent colour.
class HeadedDialog : public BaseDialog {
public:
    void setTitle(const QString& title) { titleText_->setText(title); }
    [[nodiscard]] TextField& titleText() const { return *titleText_; }
    [[nodiscard]] BitmapNode& topDivider() const { return *topDivider_; }

    void updateLayout() override;

protected:
    /// The margin around the title and its line.
    static constexpr int PADDING_TOP = 20;

    /// `titleScale` is the title's size as a multiple of the font size.
    HeadedDialog(double width, double height, const QString& title, double titleScale,
                 std::optional<double> fontSize = {});

    void createChildren() override;

private:
    Ref<TextField> titleText_;
    Ref<BitmapNode> topDivider_;
};

}
