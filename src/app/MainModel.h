#pragma once

#include "app/data/FacebookData.h"
#include "app/data/SettingsData.h"
#include "app/data/ViewTypes.h"
#include "platform/graphics/Bitmap.h"
#include "platform/mvc/Actor.h"

namespace brimlux::app {

class AbstractEditor;

/// The state of the app: the picture with its undo history, the screen on show and the settings. It
/// announces changes with `ModelEvent`. Nobody changes its pictures in place.
class MainModel final : public Actor {
public:
    explicit MainModel(Context& context);

    /// The product's own folder among the user's documents.
    [[nodiscard]] static QString saveDir();
    [[nodiscard]] static QString versionNumber();

    /// Null while no picture is open.
    [[nodiscard]] const Ref<Bitmap>& sourceData() const { return sourceData_; }
    /// Keeps a copy that has an alpha channel and is no larger than `maxSourceSize`. A caller that hands over
    /// the only reference to `picture` saves the copying: its pixels are then converted in place.
    void setSourceData(Ref<Bitmap> picture);
    /// The longest side that the picture may have, in pixels.
    [[nodiscard]] int maxSourceSize() const;

    /// Entry 0 is the picture as it was opened.
    [[nodiscard]] const std::vector<Ref<Bitmap>>& historyList() const { return historyList_; }
    /// -1 while the history is empty.
    [[nodiscard]] int historyIndex() const { return historyIndex_; }
    [[nodiscard]] bool canUndo() const { return historyIndex_ > 0; }
    [[nodiscard]] bool canRedo() const;
    /// Drops what could be redone and, when the history is full, the oldest entry after the first.
    void addHistory(Ref<Bitmap> picture);
    void historyBack();
    void historyNext();
    void clearHistory();

    /// The picture of the last run; null when there is none or it cannot be read.
    [[nodiscard]] Ref<Bitmap> loadScratchFile();
    /// A failure is only traced, and leaves the old file.
    void updateScratchFile() const;
    void deleteScratchFile() const;

    [[nodiscard]] std::optional<ViewTypes> currentView() const { return currentView_; }
    void setCurrentView(ViewTypes view);
    /// Returns to the screen before, if there was one.
    void back();

    [[nodiscard]] SettingsData& settings() { return settings_; }
    [[nodiscard]] const SettingsData& settings() const { return settings_; }

    [[nodiscard]] bool isFirstInstall() const { return isFirstInstall_; }
    void setFirstInstall(bool isFirst) { isFirstInstall_ = isFirst; }

    /// Null unless an editor is open.
    [[nodiscard]] Ref<AbstractEditor> currentEditor() const { return currentEditor_.lock(); }
    void setCurrentEditor(const Ref<AbstractEditor>& editor) { currentEditor_ = editor; }

    /// Whether a tap on the picture opens the full-screen preview.
    [[nodiscard]] bool isPreviewEnabled() const { return isPreviewEnabled_; }
    void setPreviewEnabled(bool isEnabled) { isPreviewEnabled_ = isEnabled; }

    /// The edits that have ended in this run, applied or discarded.
    [[nodiscard]] int applyCount() const { return applyCount_; }
    void setApplyCount(int count) { applyCount_ = count; }

    /// The lists that the Facebook service last loaded.
    [[nodiscard]] const FacebookAlbums& facebookAlbums() const { return facebookAlbums_; }
    void setFacebookAlbums(FacebookAlbums albums) { facebookAlbums_ = std::move(albums); }
    [[nodiscard]] const FacebookPhotos& facebookPhotos() const { return facebookPhotos_; }
    void setFacebookPhotos(FacebookPhotos photos) { facebookPhotos_ = std::move(photos); }

private:
    void setHistoryIndex(int index);
    void showHistoryEntry(int index);

    Ref<Bitmap> sourceData_;
    WeakRef<Bitmap> restoredPicture_;
    std::vector<Ref<Bitmap>> historyList_;
    int historyIndex_ = -1;
    int maxHistoryCount_;
    std::optional<ViewTypes> currentView_;
    std::vector<ViewTypes> viewHistory_;
    SettingsData settings_;
    WeakRef<AbstractEditor> currentEditor_;
    FacebookAlbums facebookAlbums_;
    FacebookPhotos facebookPhotos_;
    int applyCount_ = 0;
    bool isFirstInstall_ = false;
    bool isPreviewEnabled_ = true;
};

}
