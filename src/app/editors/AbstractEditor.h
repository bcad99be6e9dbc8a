#pragma once

#include "app/editors/EditorControls.h"
#include "app/editors/ImageViewLoan.h"
#include "app/events/EditorEvent.h"
#include "lib/view/SizableView.h"
#include "platform/core/Duration.h"
#include "platform/display/BitmapNode.h"

namespace brimlux::app {

class EditView;
class EditorPanel;
class HideButton;
class ImageView;
class InstructionBanner;
class UndoButton;
struct SettingsData;

/// The base of every tool that changes the picture: a panel of controls over "Discard" and "Apply", a reduced
/// preview that follows the controls, and the full-size result.
///
/// Most editors override two hooks, as `BrightnessEditor` does: `createChildren` adds controls to
/// `controlsLayer`, and `render` is the effect, for the preview and the result alike.
///
/// No editor cleans up after itself. However the edit ends, the picture view's gestures and visibility are
/// put back, and the editor's own children, its overlays and its `whileEditing` listeners are removed.
class AbstractEditor : public SizableView {
public:
    explicit AbstractEditor(EditView& editView);

    // The edit flow calls the following in this order, and hears the user's decision as an `EditorEvent`.

    /// The record must outlive the editor.
    void ApplySettings(SettingsData& settings);
    void updateLayout() final;
    void transitionIn() override;
    /// Fits the picture into the space above the panel.
    void scaleImageView(bool skipTween = false);
    /// Runs `init`, renders what is pending and starts to take input.
    void start();
    /// The control that a coach mark explains once the editor has started, if any.
    [[nodiscard]] virtual Ref<Node> tipTarget() const { return nullptr; }
    /// Ends the edit as the "Discard" button does. Does nothing once the edit has an outcome.
    void discardEdits();
    /// Takes the panel, the banner and the Undo button away. Overlays stay, for `applyToSource` to measure.
    void transitionOut() override;
    /// The full-size picture with the edit applied; by default what `render` makes of `sourceData`.
    [[nodiscard]] virtual Ref<Bitmap> applyToSource();
    /// Gives the picture view back. The editor leaves the screen when its bar has slid out.
    void close();

    [[nodiscard]] UndoButton& undoButton() const { return *undoButton_; }

protected:
    /// Builds the controls. The editor has no size yet.
    virtual void createChildren() {}
    /// By default shares the width out among the controls of each row.
    virtual void updateControlsLayout();
    /// Runs when the picture has come to rest above the panel, so this is where overlays are laid on it. The
    /// base makes the preview copy and shows it; an editor that keeps the full picture leaves the base out.
    virtual void init();
    /// The effect at the present settings. `target` starts out as a copy of `source`, which is
    /// `sourceDataSmall` for the preview and `sourceData` for the result.
    virtual void render(Bitmap& /*target*/, const Bitmap& /*source*/) {}
    /// Brings the preview up to date after `markDirty`; by default through `render`.
    virtual void applyChanges();
    /// By default shows the last of `historyStates`, and hides the button when that was the only one.
    virtual void onUndoClicked();
    /// Hooks that read remembered values from the record, and write them after "Apply". The values are
    /// read when the record is handed over and again when the panel comes in.
    virtual void RestoreState(const SettingsData& /*settings*/) {}
    virtual void SaveState(SettingsData& /*settings*/) {}

    /// Asks for `applyChanges`, which runs at most once per `processInterval`, never before `init`, and in
    /// any case before the result is taken. The controls that `controlsLayer` makes call this by themselves.
    void markDirty();
    void setProcessInterval(Duration interval) { processInterval_ = interval; }
    /// The preview's size as a share of the size at which the picture would cover the screen.
    void setEditingDownscale(double factor) { editingDownscale_ = factor; }

    [[nodiscard]] EditView& editView() const { return editView_; }
    [[nodiscard]] ImageView& imageView() const;
    [[nodiscard]] EditorControls& controlsLayer() const;
    /// Shows or hides the controls and their background; the button bar stays.
    void setControlsVisible(bool areVisible);
    /// A margin for the controls' layout, in whole pixels: 10 during the first layout, and from then on 2.5 %
    /// of the width that the layout before had.
    [[nodiscard]] int padding() const { return padding_; }
    void setInstructions(const QString& text);

    /// The editor's own copies of the picture: at full size, and reduced by `init`.
    [[nodiscard]] const Ref<Bitmap>& sourceData() const { return sourceData_; }
    [[nodiscard]] const Ref<Bitmap>& sourceDataSmall() const { return sourceDataSmall_; }
    /// Tells `render` which of the two it was given.
    [[nodiscard]] bool isPreview(const Bitmap& source) const { return &source == sourceDataSmall_.get(); }

    /// What the picture view shows. It is never the model's own bitmap, so it may be changed in place.
    [[nodiscard]] const Ref<Bitmap>& currentBitmapData() const;
    /// Fits and centres the picture, unless `size` is false. Does nothing once the editor is closed.
    void setCurrentBitmapData(Ref<Bitmap> picture, bool size = true);
    /// The node that shows it: `currentBitmap().fromStage(point)` is the pixel under a finger.
    [[nodiscard]] BitmapNode& currentBitmap() const;
    /// Where the picture is shown, in the editor's units.
    [[nodiscard]] QRectF pictureRect() const;
    /// From the units of a node that lies over the shown picture to the pixels of `picture`, a copy of any
    /// size: `drawNode(target, overlay, transformOnto(target, overlay))` lands it where it is seen.
    [[nodiscard]] QTransform transformOnto(const Bitmap& picture, const Node& node) const;

    /// Puts a node under the panel, in the editor's units, until the editor closes.
    void addOverlay(Ref<Node> overlay);
    /// The same on top of a container outside the editor, such as the picture view's.
    void addOverlay(Ref<Node> overlay, Container& parent);
    /// Ends a listener, a delay or a frame callback at the moment that the edit has its outcome.
    void whileEditing(Connection connection);

    /// The undo stack, newest last. An editor pushes a copy before a change, trims, and calls `showUndo`.
    [[nodiscard]] std::vector<Ref<Bitmap>>& historyStates() { return historyStates_; }
    void showUndo();

private:
    enum class Phase { Starting, Live, Decided };
    static constexpr int FIRST_PADDING = 10;

    void build() final;
    void applyEdits();
    void conclude(EditorEvent::Type outcome);
    void renderPending();

    EditView& editView_;
    std::optional<ImageViewLoan> loan_;
    SettingsData* settings_ = nullptr;
    Phase phase_ = Phase::Starting;

    Ref<Bitmap> sourceData_;
    Ref<Bitmap> sourceDataSmall_;
    double editingDownscale_ = 0.65;
    std::vector<Ref<Bitmap>> historyStates_;
    int padding_ = FIRST_PADDING;

    bool settingsDirty_ = false;
    Duration processInterval_ = 250ms;
    Duration nextRenderTime_{};
    ScopedConnection processTimer_;

    Ref<EditorPanel> panel_;
    Ref<UndoButton> undoButton_;
    Ref<HideButton> hideButton_;
    Ref<InstructionBanner> instructions_;
};

}
