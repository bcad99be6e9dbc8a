/*
 * Builds the news dialog from three steps that depend on each other: the stage decides the outer
 * size, the news lines become one bulleted message, and the dialog then shrinks to that text. An
 * empty list of news or a small stage ends the command before a dialog is made.
 */
#include "app/commands/prompts/ShowVersionDialogCommand.h"

#include "app/MainView.h"
#include "app/dialogs/VersionDialog.h"
#include "lib/data/Strings.h"
#include "lib/dialogs/DialogManager.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/display/Stage.h"

namespace brimlux::app {
namespace {

// Compared with the longer side, so that turning the device does not change the outcome.
constexpr int MIN_LONG_SIDE = 500;
// Of the stage's sides.
constexpr double LANDSCAPE_WIDTH_SHARE = 0.8;
constexpr double HEIGHT_SHARE = 0.9;
constexpr double TABLET_SCALE = 0.8;
constexpr double FONT_SCALE = 0.85;
constexpr double BUTTON_SCALE = 0.8;

QStringList news() {
    if (DeviceUtils::onAndroid())
        return {"Fixed issues with loading from Camera Roll", "Fixed missing images after saving"};
    return {};
}

}

void ShowVersionDialogCommand::execute() {
    QSizeF size = Stage::current().size();
    const QStringList lines = news();
    if (std::max(size.width(), size.height()) < MIN_LONG_SIDE || lines.isEmpty())
        return;

    // A landscape tablet stage of 1024 by 768 gives 1024 * 0.8 * 0.8 = 655 by 768 * 0.9 * 0.8 =
    // 552, once truncated.
    size.rwidth() *= get<MainView>().isPortrait() ? 1 : LANDSCAPE_WIDTH_SHARE;
    size.rheight() *= HEIGHT_SHARE;
    size *= DeviceUtils::isTablet() ? TABLET_SCALE : 1;
    const QString message =
        "  *  " + lines.join("\n  *  ") + "\n\nEnjoy Brimlux and please tell your friends :) ";
    // Whole pixels, so that the text and the buttons sit on the pixel grid.
    const auto dialog = make<VersionDialog>(std::trunc(size.width()), std::trunc(size.height()),
                                            "Check out what's new in 3.1.1!", message,
                                            std::trunc(FONT_SCALE * DeviceUtils::fontSize()));
    dialog->setButtonHeight(std::trunc(BUTTON_SCALE * dialog->buttonHeight()));
    dialog->setButtons({Strings::OK});
    dialog->buttonClicked.connect(*dialog, [] { DialogManager::removeDialogs(); });
    DialogManager::addDialog(dialog, {.lockModal = true});
    dialog->shrinkToText();
    // Comes last, since shrinking to the text may change the size that is centred.
    DialogManager::center(*dialog);
}

}
