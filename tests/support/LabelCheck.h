/*
 * Walks the visible nodes, measures each non-empty one-line label inside a control, and gathers
 * all faults into one message rather than stopping at the first.
 */
#pragma once

#include "driver/Screen.h"
#include "platform/display/Container.h"
#include "platform/display/text/TextField.h"

#include <gtest/gtest.h>

namespace brimlux::test {

/// Whether every one-line label of a control in view is whole: not broken between two letters of a word, and
/// not shrunk to fit below `floor` pixels on the stage.
inline testing::AssertionResult labelsAreWholeAndLegible(int floor) {
    QStringList faults;
    for (const Ref<Node>& node : tools::screen::visibleNodes()) {
        const auto* label = dynamic_cast<const TextField*>(node.get());
        if (!label || label->input() || label->wordWrap() || label->text().isEmpty())
            continue;
        bool isInControl = false;
        for (const Node* around = label; around && !isInControl; around = around->parent())
            isInControl = tools::screen::isControl(*around);
        if (!isInControl)
            continue;
        // Type size times how far the text was shrunk times the stage's vertical scale: size 20,
        // text 24 high shown at 18, scale 2 give 30.
        const double shown = label->format().size * label->shownTextRect().height() / label->textHeight() *
                             label->stageTransform().m22();
        QStringList lines;
        bool isBroken = false;
        for (int index = 0; index < label->numLines(); ++index) {
            lines << label->lineText(index);
            const QString& line = lines.back();
            // `Gal` / `lery` is broken; a line that ends in a space or a hyphen is not.
            isBroken = isBroken ||
                       (index + 1 < label->numLines() && !line.isEmpty() && line.back().isLetterOrNumber());
        }
        // A label designed smaller than the floor is held to its own size: with a floor of 12,
        // size 10 passes from 9.99.
        if (isBroken || shown < std::min(label->format().size, floor) - 0.01)
            faults << QString("\"%1\" at %2 px").arg(lines.join(" / ")).arg(shown, 0, 'f', 1);
    }
    if (faults.isEmpty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << faults.join(", ").toStdString();
}

}
