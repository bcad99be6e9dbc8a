#pragma once

#include "lib/display/BorderBox.h"
#include "lib/view/GridCells.h"

namespace brimlux::inline lib {

/// A grid of colour swatches with an accent frame around the chosen one.
class ColorGrid : public SizableView {
public:
    explicit ColorGrid(std::vector<Rgb> colors) : colors_(std::move(colors)) {}

    [[nodiscard]] const std::vector<Rgb>& colors() const { return colors_; }
    void setColors(std::vector<Rgb> colors);

    /// Black at first. None, or a colour that the grid lacks, shows no frame.
    [[nodiscard]] std::optional<Rgb> selectedColor() const { return selectedColor_; }
    void setSelectedColor(std::optional<Rgb> color);

    /// Seven by five filled column by column, in place of ten by four filled row by row; from the next
    /// layout.
    void setUseVerticalLayout(bool isVertical) { isVertical_ = isVertical; }

    void updateLayout() override;

    Signal<std::optional<Rgb>> colorChanged;

protected:
    void build() override;
    [[nodiscard]] Node* hitContent(QPointF point) override;

private:
    void createSwatches();
    void moveFrame();

    std::vector<Rgb> colors_;
    std::optional<Rgb> selectedColor_ = BLACK;
    bool isVertical_ = false;
    std::vector<Ref<BitmapNode>> swatches_;
    /// Behind the swatch of the same index, a pixel larger on every side.
    std::vector<Ref<BitmapNode>> edges_;
    Ref<BorderBox> frame_;
    GridCells cells_;
};

}
