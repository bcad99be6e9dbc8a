#include "app/editors/layers/ImageLayerEditor.h"

#include <gtest/gtest.h>

namespace brimlux::app {
namespace {

// Each side is cut, never rounded: 674.67 stays 674, and a long side that the factor brings a hair under
// 2024 stays a pixel short.
TEST(ArtSize, TheLongSideBecomesTheArtSideAndEverySideIsCut) {
    const std::pair<QSizeF, QSize> cases[]{{{300, 150}, {2024, 1012}}, {{3, 1}, {2024, 674}},
                                           {{1, 3}, {674, 2024}},      {{13, 5}, {2023, 778}},
                                           {{5000, 1}, {2024, 1}},     {{0, 0}, {1, 1}}};
    for (const auto& [bounds, size] : cases)
        EXPECT_EQ(ImageLayerEditor::artSize(bounds), size) << bounds.width() << " x " << bounds.height();
}

}
}
