/*
 * Saves in stages: execute keeps the picture and shows the cover, save renders and writes the
 * copy, and onWritten reports the outcome. A failure releases the command at once, while a success
 * keeps it and the cover until the alert is closed.
 */
#include "app/commands/SaveImageCommand.h"

#include "app/MainModel.h"
#include "app/MainView.h"
#include "app/commands/events/CommandEvent.h"
#include "app/commands/events/SettingsEvent.h"
#include "app/utils/AnalyticsManager.h"
#include "lib/dialogs/DialogManager.h"
#include "lib/dialogs/TitleDialog.h"
#include "platform/core/Timer.h"
#include "platform/core/Trace.h"
#include "platform/display/Stage.h"
#include "platform/graphics/Compositing.h"
#include "platform/graphics/Convolution.h"
#include "platform/graphics/Resample.h"

namespace brimlux::app {
namespace {

// Lets the busy cover show before the work takes the thread.
constexpr Duration START_DELAY = 500ms;
// For each pixel of the picture's long side.
constexpr double SHARPENING = 0.01;

// Works on a clone, so the open picture stays untouched. A side of 0 is raised to 1, and
// transparent parts come out black on the opaque canvas. Sharpening happens at the source size and
// grows with it: a picture of 4000 by 3000 gets 0.01 * 4000 = 40.
Result<Ref<Bitmap>> finishedCopy(const Bitmap& picture, QSize size) {
    Result<Ref<Bitmap>> canvas = Bitmap::tryCreate(size.expandedTo({1, 1}), Alpha::Opaque, opaque(BLACK));
    if (canvas) {
        const Ref<Bitmap> sharpened = picture.clone();
        sharpen(*sharpened, picture, SHARPENING * std::max(picture.width(), picture.height()));
        draw(**canvas, *resized(*sharpened, (*canvas)->size()));
    }
    return canvas;
}

}

void SaveImageCommand::execute() {
    // Taken now, because the Back key can lift the cover and let the user at the model again.
    picture_ = get<MainModel>().sourceData();
    if (!picture_)
        return;
    detain();
    get<MainView>().setLoading(true);
    after(START_DELAY, *this, &SaveImageCommand::save);
    // If the stage closes during the delay, the save runs then instead of being lost.
    Stage::current().closing.connect(*this, &SaveImageCommand::save);
}

void SaveImageCommand::save() {
    // Both the timer and the closing stage lead here. The first takes the picture, and a later
    // call finds null and returns.
    const Ref<Bitmap> picture = std::exchange(picture_, nullptr);
    if (!picture)
        return;
    const SaveImageOptions& options = event().options;
    const Result<Ref<Bitmap>> copy = finishedCopy(*picture, options.size);
    // A canvas that could not be made is reported in the same way as a failed write.
    if (!copy)
        return onWritten(copy.error());
    imageWriter_ = make<ImageWriter>(MainModel::saveDir());
    // The chosen quality is a share of the best one, and the cast drops any fraction.
    imageWriter_->write(**copy, options.location,
                        static_cast<int>(ImageWriter::BEST_QUALITY * options.quality),
                        {*this, &SaveImageCommand::onWritten});
}

void SaveImageCommand::onWritten(const Result<QString>& place) {
    if (!place) {
        TRACE << "[SaveImageCommand] " << place.error().message;
        get<MainView>().setLoading(false);
        DialogManager::alert("Woops...",
                             "Your image could not be saved. Please try again, or choose another location.");
        release();
        return;
    }
    const QString message =
        "Your image has been saved. Thanks for choosing Brimlux!\n\nNOTE: You can find your image in " +
        *place;
    DialogManager::alert("Save Complete", message)->closed.connect(*this, &SaveImageCommand::onAcknowledged);
    AnalyticsManager::imageSaved();
}

void SaveImageCommand::onAcknowledged() {
    get<MainView>().setLoading(false);
    // Raised before both dispatches: the first stores the count, and the review prompt decides by
    // it.
    ++get<MainModel>().settings().numSaves;
    dispatch(SettingsEvent{SettingsEvent::SAVE});
    dispatch(CommandEvent{CommandEvent::PROMPT_FOR_REVIEW});
    release();
}

}
