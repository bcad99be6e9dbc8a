/*
 * Sends a share request down one of four ways. Mail and Twitter go out as a new event for the next
 * command, Instagram goes straight to its service, and every other type opens the compose dialog.
 * Only that last way outlasts execute(), so only it detains the command. The picture is scaled
 * when the user sends, not when the dialog opens.
 */
#include "app/commands/sharing/ShareCommand.h"

#include "app/dialogs/sharing/ShareDialog.h"
#include "app/services/InstagramService.h"
#include "app/views/MainViewBase.h"
#include "lib/data/Strings.h"
#include "lib/data/TweenConstants.h"
#include "lib/dialogs/DialogManager.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/display/NodeTween.h"
#include "platform/display/Stage.h"
#include "platform/graphics/Compositing.h"

namespace brimlux::app {
namespace {

constexpr double DIALOG_FACTOR = 1.3;
constexpr QSizeF MIN_DIALOG_SIZE(480, 320);
constexpr int POSTED_LONG_SIDE = 1000;

// Gives the longer side 1000 pixels, which also enlarges a small picture: 3000 by 2000 becomes
// 1000 by 666, and 500 by 400 becomes 1000 by 800. Transparent parts come out black.
Ref<Bitmap> copyToPost(const Bitmap& picture) {
    const int longSide = std::max(picture.width(), picture.height());
    const auto copy = Bitmap::create(
        {picture.width() * POSTED_LONG_SIDE / longSide, picture.height() * POSTED_LONG_SIDE / longSide},
        Alpha::Opaque, opaque(BLACK));
    // Each axis has its own factor, since integer division may round one side down. With 666 for
    // 2000 the height factor is 0.333, and the picture still fills the copy to its edge.
    draw(*copy, picture,
         {.transform = QTransform::fromScale(static_cast<double>(copy->width()) / picture.width(),
                                             static_cast<double>(copy->height()) / picture.height())});
    return copy;
}

}

void ShareCommand::execute() {
    const ShareEvent& request = event();
    if (!request.bitmapData)
        return;
    if (request.type() == ShareEvent::EMAIL)
        dispatch(ShareEvent{ShareEvent::EMAIL_POST, {}, request.bitmapData, request.subject});
    else if (request.type() == ShareEvent::TWITTER)
        dispatch(ShareEvent{ShareEvent::TWITTER_POST, {}, request.bitmapData});
    else if (request.type() == ShareEvent::INSTAGRAM)
        get<InstagramService>().share(*request.bitmapData, request.message);
    else
        compose();
}

void ShareCommand::compose() {
    const auto dialog = make<ShareDialog>(ShareEvent::FACEBOOK, event().bitmapData);
    const QSizeF standard(DeviceUtils::dialogWidth(), DeviceUtils::dialogHeight());
    // A standard of 300 by 200 grows to 390 by 260 and is then raised to 480 by 320. The stage's
    // height caps the result below.
    const QSizeF size = (standard * DIALOG_FACTOR).expandedTo(MIN_DIALOG_SIZE);
    const Stage& stage = Stage::current();
    dialog->setSize(size.width(), std::min<double>(size.height(), stage.stageHeight()));
    DialogManager::addDialog(dialog, {.lockModal = true});

    // Read after the dialog is added and before it is moved below the stage, as it is the place
    // the slide ends at.
    const double restingY = dialog->y();
    dialog->setY(stage.stageHeight());
    tween(*dialog, {.y = restingY}, {TweenConstants::NORMAL});

    detain();
    dialog->closed.connect(*this, [this] { release(); });
    dialog->buttonClicked.connect(*this, [this, &dialog = *dialog](const ButtonEvent& button) {
        // The label and the message are read before the dialogs are removed, because the dialog is
        // not to be used after that.
        const bool isSent = button.label == Strings::SEND;
        const QString message = dialog.message();
        DialogManager::removeDialogs();
        MainViewBase::instance().setLoading(false);
        if (isSent)
            dispatch(ShareEvent{ShareEvent::FACEBOOK_POST, message, copyToPost(*event().bitmapData)});
    });
}

}
