#pragma once

#include "lib/components/OptionsMenu.h"

#include <gtest/gtest.h>

namespace brimlux::test {

/// Whether the list shows every row's label whole, or else the labels of its first rows whole, then between a
/// half and seven tenths of the next one's, and nothing of the rest: a choice is hidden only below one that
/// is seen to be cut.
inline testing::AssertionResult showsEveryLabelOrEndsThroughOne(const OptionsMenu& menu) {
    const Node& window = *menu.container().parent();
    const QRectF view = window.stageTransform().mapRect(window.clipRect().value_or(QRectF()));
    QStringList shares;
    int partial = 0;
    bool isPastTheEnd = false;
    for (const Ref<RadioButton>& row : menu.buttonList()) {
        const TextField& label = row->labelText();
        const QPointF top = label.toStage({});
        const QRectF text(top, QSizeF(1, label.textHeight()));
        const double share = (text & QRectF(top.x(), view.top(), 1, view.height())).height() / text.height();
        shares << QString::number(share, 'f', 2);
        if (share == 1 && !isPastTheEnd)
            continue;
        isPastTheEnd = true;
        if (share > 0 && (++partial > 1 || share < 0.5 || share > 0.7))
            return testing::AssertionFailure() << shares.join(' ').toStdString();
        if (share == 0 && partial == 0)
            return testing::AssertionFailure() << shares.join(' ').toStdString();
    }
    return testing::AssertionSuccess() << shares.join(' ').toStdString();
}

}
