/*
 * Names and writes the picture file for a form upload, and afterwards counts the upload, reports
 * it and shows a thank-you dialog that leads to the review prompt.
 */
#include "app/utils/FormUpload.h"

#include "app/MainModel.h"
#include "app/commands/events/CommandEvent.h"
#include "app/commands/events/SettingsEvent.h"
#include "app/utils/AnalyticsManager.h"
#include "lib/data/Strings.h"
#include "lib/dialogs/DialogManager.h"
#include "lib/utils/DeviceUtils.h"
#include "lib/utils/ImageWriter.h"
#include "platform/device/Device.h"

namespace brimlux::app::FormUpload {

QString path() {
    return Device::current().folders().applicationStorage + '/' + FILE_NAME;
}

Result<> write(const Bitmap& picture) {
    return ImageWriter::writePNG(picture, path());
}

void celebrate(Context& context, const QString& pageView, const QString& thanks) {
    // The count goes up before the event is dispatched, so that whoever handles the event already
    // sees the new number.
    ++context.get<MainModel>().settings().numSaves;
    context.bus().dispatch(SettingsEvent{SettingsEvent::SAVE});
    AnalyticsManager::pageView(pageView);
    AnalyticsManager::imageShared();

    const auto dialog =
        make<TitleDialog>(DeviceUtils::dialogWidth(), DeviceUtils::dialogHeight(), "Upload Complete", thanks);
    dialog->setButtons({Strings::OK});
    // The review prompt is requested only once the user has answered, after the dialogs are gone,
    // so the two don't overlap.
    dialog->buttonClicked.connect(context, [&context] {
        DialogManager::removeDialogs();
        context.bus().dispatch(CommandEvent{CommandEvent::PROMPT_FOR_REVIEW});
    });
    DialogManager::addDialog(dialog, {.lockModal = true});
}

}
