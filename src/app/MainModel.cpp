/*
 * Keeps the open picture within a size limit, steps through its undo history and stores it in a
 * scratch file. Undo and redo feed a history entry back through setSourceData and rewrite the
 * file. addHistory does neither, so its caller has to set the source and write the file itself.
 * The trail of screens is separate: setCurrentView extends it and back shortens it.
 */
#include "app/MainModel.h"

#include "app/data/ScratchData.h"
#include "app/events/ModelEvent.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/core/Timer.h"
#include "platform/core/Trace.h"
#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/graphics/Resample.h"
#include "platform/storage/Files.h"

namespace brimlux::app {
namespace {

constexpr int HISTORY_LENGTH = 5;
constexpr int SHORT_HISTORY_LENGTH = 3;
constexpr int LARGE_SOURCE_SIZE = 2048;
constexpr int SMALL_SOURCE_SIZE = 1024;
// A stage whose long side is shorter than this gets the small size.
constexpr int LARGE_STAGE_SIZE = 900;

// The iOS devices without a camera are the oldest, and have the least memory.
bool isShortOfMemory() {
    return DeviceUtils::onIOS() && !Device::current().camera();
}

int longSide(QSize size) {
    return std::max(size.width(), size.height());
}

// Null counts as not large, and so does a long side of exactly 1024.
bool isLarge(const Ref<Bitmap>& picture) {
    return picture && longSide(picture->size()) > SMALL_SOURCE_SIZE;
}

QString scratchPath() {
    return MainModel::saveDir() + "/scratch.dat";
}

Ref<Bitmap> editableCopy(Ref<Bitmap> picture, int maxLongSide) {
    const QSize size = cappedSize(picture->size(), maxLongSide);
    QImage pixels = size == picture->size() ? picture->image() : resized(*picture, size)->image();
    // Pixels that no other bitmap holds are then this image's alone, and are converted without a copy.
    picture.reset();
    pixels.convertTo(QImage::Format_ARGB32_Premultiplied);
    return Bitmap::fromImage(std::move(pixels));
}

}

MainModel::MainModel(Context& context)
    : Actor(context), maxHistoryCount_(isShortOfMemory() ? SHORT_HISTORY_LENGTH : HISTORY_LENGTH) {}

QString MainModel::saveDir() {
    return Device::current().folders().documents + "/Brimlux";
}

QString MainModel::versionNumber() {
    return BRIMLUX_VERSION;
}

void MainModel::setSourceData(Ref<Bitmap> picture) {
    sourceData_ = picture ? editableCopy(std::move(picture), maxSourceSize()) : nullptr;
    if (sourceData_)
        TRACE << "[MainModel] Source Changed. Size: " << sourceData_->width() << " x "
              << sourceData_->height();
    dispatch(ModelEvent{ModelEvent::SOURCE_CHANGED});
}

// A stage of 800 by 600 gives 1024, but if the history holds a picture with a long side of 1500,
// the answer stays 2048. The picture of the last run is held weakly, so it counts only while
// something else still holds it.
int MainModel::maxSourceSize() const {
    // A small window must not cost pixels to a picture that is open, or that comes back from the last run.
    if (isLarge(restoredPicture_.lock()) || std::ranges::any_of(historyList_, isLarge))
        return LARGE_SOURCE_SIZE;
    const bool isSmallStage = longSide(Stage::current().size()) < LARGE_STAGE_SIZE;
    return isSmallStage || (isShortOfMemory() && DeviceUtils::isTablet()) ? SMALL_SOURCE_SIZE
                                                                          : LARGE_SOURCE_SIZE;
}

// An empty history has index -1 and size 0, so the test is 0 < 0 and gives false.
bool MainModel::canRedo() const {
    return historyIndex_ + 1 < std::ssize(historyList_);
}

void MainModel::addHistory(Ref<Bitmap> picture) {
    if (canRedo()) {
        historyList_.erase(historyList_.begin() + (historyIndex_ + 1), historyList_.end());
        // The index keeps its value, but the event lets listeners see that redo is gone.
        setHistoryIndex(historyIndex_);
    }
    historyList_.push_back(std::move(picture));
    setHistoryIndex(historyIndex_ + 1);
    // With a limit of 5, a sixth entry first moves the index to 5; erasing entry 1 leaves five
    // entries, and the index becomes 4. Entry 0 is spared because it is the picture as it was
    // opened.
    if (std::ssize(historyList_) > maxHistoryCount_) {
        historyList_.erase(historyList_.begin() + 1);
        setHistoryIndex(static_cast<int>(historyList_.size()) - 1);
    }
}

void MainModel::historyBack() {
    if (canUndo())
        showHistoryEntry(historyIndex_ - 1);
}

void MainModel::historyNext() {
    if (canRedo())
        showHistoryEntry(historyIndex_ + 1);
}

void MainModel::clearHistory() {
    setHistoryIndex(-1);
    historyList_.clear();
}

void MainModel::setHistoryIndex(int index) {
    historyIndex_ = index;
    TRACE << "[MainModel] historyIndex: " << index;
    dispatch(ModelEvent{ModelEvent::HISTORY_INDEX_CHANGED});
}

// The index must lie within the list, which canUndo and canRedo ensure for the two callers. The
// source is replaced first, so SOURCE_CHANGED goes out while historyIndex still names the entry
// being left.
void MainModel::showHistoryEntry(int index) {
    setSourceData(historyList_[static_cast<std::size_t>(index)]);
    setHistoryIndex(index);
    updateScratchFile();
}

// Neither the source nor the history changes here; the caller decides what becomes of the picture.
Ref<Bitmap> MainModel::loadScratchFile() {
    if (!fileExists(scratchPath()))
        return nullptr;
    // No picture is ever kept, nor written, with a longer side.
    const Result<Ref<Bitmap>> picture = ScratchData::read(scratchPath(), LARGE_SOURCE_SIZE);
    if (!picture) {
        TRACE << "[MainModel] " << picture.error().message;
        return nullptr;
    }
    restoredPicture_ = *picture;
    return *picture;
}

void MainModel::updateScratchFile() const {
    if (!sourceData_)
        return;
    const Duration start = now();
    if (const Result<> written = ScratchData::write(scratchPath(), *sourceData_); !written)
        TRACE << "[MainModel] " << written.error().message;
    else
        TRACE << "Write Complete: " << (now() - start).count();
}

// At once rather than in the background, so that it cannot overtake the next picture's write.
void MainModel::deleteScratchFile() const {
    if (const Result<> removed = removeFile(scratchPath()); !removed)
        TRACE << "[MainModel] " << removed.error().message;
}

void MainModel::setCurrentView(ViewTypes view) {
    // The first screen has none before it, so nothing is pushed, and back does nothing until a
    // second one is set.
    if (currentView_)
        viewHistory_.push_back(*currentView_);
    currentView_ = view;
    dispatch(ModelEvent{ModelEvent::VIEW_CHANGED});
}

void MainModel::back() {
    if (viewHistory_.empty())
        return;
    currentView_ = viewHistory_.back();
    viewHistory_.pop_back();
    // Not VIEW_CHANGED, which the main view's mediator answers by building and pushing a new
    // screen.
    dispatch(ModelEvent{ModelEvent::BACK});
}

}
