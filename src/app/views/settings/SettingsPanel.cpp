/*
 * Creates the settings rows with a background and dividers and stacks them from top to bottom. The
 * order in rows_ is the order on screen. The layout works in the panel's own units but reads the
 * panel's scale to keep the background and lines on whole pixels, so a changed scale needs a new
 * layout.
 */
#include "app/views/settings/SettingsPanel.h"

#include "app/renderers/BgColorRenderer.h"
#include "app/renderers/LinkRenderer.h"
#include "app/renderers/ShareRenderer.h"
#include "app/renderers/ThemeColorRenderer.h"
#include "lib/data/colors/ColorTheme.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "lib/dialogs/DialogBackground.h"

namespace brimlux::app {
namespace {

// Of the panel's height.
constexpr double GAP_SHARE = 0.025;
constexpr double DIVIDER_INSET = 15;
// A row starts with text, which brings some room of its own.
constexpr double ROW_LIFT = 2;

}

void SettingsPanel::build() {
    bg_ = add<DialogBackground>();
    bgRenderer_ = add<BgColorRenderer>();
    colorRenderer_ = add<ThemeColorRenderer>();
    reviewAppRenderer_ = add<ReviewAppRenderer>();
    contactRenderer_ = add<ContactRenderer>();
    rows_ = {bgRenderer_, colorRenderer_, reviewAppRenderer_, contactRenderer_, add<ShareRenderer>()};
    for (const Ref<Node>& row : rows_)
        ColorTheme::colorTextfield(*row);
    for (Ref<Node>& divider : dividers_)
        divider = add<BitmapNode>(SharedBitmaps::accentColor());
}

void SettingsPanel::updateLayout() {
    // In whole pixels at the present scale, or the lines would differ in weight.
    bg_->setScale(1 / scaleY());
    bg_->setSize(std::round(viewWidth() * scaleY()), std::round(viewHeight() * scaleY()));
    // At a scale of 1.5 a line is 2 pixels, or 1.33 units; below 0.5 the minimum of 1 pixel keeps
    // it from vanishing.
    const double lineHeight = std::max(1.0, std::round(scaleY())) / scaleY();

    const double gap = std::floor(viewHeight() * GAP_SHARE);
    double y = gap;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (i > 0) {
            dividers_[i - 1]->setGeometry(DIVIDER_INSET, y, viewWidth() - 2 * DIVIDER_INSET, lineHeight);
            y += gap - ROW_LIFT;
        }
        Node& row = *rows_[i];
        row.setPosition(gap, y);
        row.setWidth(viewWidth() - 2 * gap);
        // The two colour rows get a gap below them before the divider. With a height of 445 that
        // gap is 11, and the next row starts 9 below the divider's top.
        const bool endsInSwatches = &row == bgRenderer_.get() || &row == colorRenderer_.get();
        y += row.height() + (endsInSwatches ? gap : 0);
    }
}

}
