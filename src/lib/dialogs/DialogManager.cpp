/*
 * Keeps a stack of open dialogs on a root view, each with an optional dimming underlay, and fits
 * and centres them in one stored area. `init` has to name the root view first; without one,
 * `addDialog` only writes a trace. Closing goes through `removeDialog`, which takes the entry off
 * the stack before it announces `closed`. While the stack holds a dialog, presses that reach the
 * root view are stopped there.
 */
#include "lib/dialogs/DialogManager.h"

#include "lib/data/Strings.h"
#include "lib/data/TweenConstants.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/core/Runtime.h"
#include "platform/core/Trace.h"
#include "platform/display/NodeTween.h"
#include "platform/display/Stage.h"

#include <cmath>

namespace brimlux::inline lib {
namespace {

constexpr double UNDERLAY_ALPHA = 0.65;
constexpr double NARROWED_SHARE = 0.9;

struct DialogData {
    Ref<Dialog> dialog;
    Ref<Node> underlay;
};

struct OpenDialogs {
    WeakRef<Container> host;
    QSizeF viewSize{0, 0};
    /// Bottom first.
    std::vector<DialogData> stack;
    ScopedConnection inputBlocker;
};

OpenDialogs& state() {
    return runState<OpenDialogs>();
}

Ref<Node> addUnderlay(Container& host, Dialog& dialog, bool lockModal) {
    auto underlay = host.add<BitmapNode>(SharedBitmaps::bgColor());
    underlay->setName("underlay");
    underlay->setAlpha(0);
    tween(*underlay, {.alpha = UNDERLAY_ALPHA}, {TweenConstants::SHORT});
    // Tying the handler to the dialog ends it with the dialog, whose reference it captures.
    if (!lockModal)
        underlay->on(PointerEvent::CLICK, dialog, [&dialog] { DialogManager::removeDialog(dialog); });
    return underlay;
}

void fit(const DialogData& data, QSizeF view) {
    if (data.underlay)
        data.underlay->setGeometry(0, 0, view.width(), view.height());
    // The width as shown counts: a dialog that its owner shows smaller may already fit.
    Dialog& dialog = *data.dialog;
    // In a view 300 wide, a dialog of 600 at scale 0.6 shows 360 and is too wide. It is set to 300
    // * 0.9 / 0.6 = 450, which shows as 270.
    if (dialog.width() * dialog.scaleX() > view.width())
        dialog.setWidth(view.width() * NARROWED_SHARE / dialog.scaleX());
    DialogManager::center(dialog);
}

}

void DialogManager::init(Container& rootView) {
    constexpr int BEFORE_HOST = 1;
    // Open dialogs are closed while their own root view is still the host.
    removeDialogs();
    state().host = refTo(rootView);
    const auto block = [](PointerEvent& press) {
        if (!state().stack.empty())
            press.stop();
    };
    state().inputBlocker = rootView.on(PointerEvent::PRESS, rootView, block, BEFORE_HOST);
}

void DialogManager::addDialog(const Ref<Dialog>& dialog, DialogOptions options) {
    const Ref<Container> host = state().host.lock();
    if (!host) {
        TRACE << "[DialogManager] 'rootView' is undefined, make sure you called DialogManaer.init(root)";
        return;
    }
    if (options.removeExisting)
        removeDialogs();

    // The area is taken before the underlay and the dialog join the host, so neither can count in
    // its size.
    const QSizeF view = areaSize();
    state().stack.push_back(
        {dialog, options.showUnderlay ? addUnderlay(*host, *dialog, options.lockModal) : nullptr});
    host->addChild(dialog);
    // This fits the whole stack, the new dialog included, and stores the area. From then on
    // `areaSize` returns the stored value instead of measuring the host, so a resize has to come
    // through `setSize`.
    setSize(view.width(), view.height());
}

void DialogManager::removeDialog(Dialog& dialog) {
    std::vector<DialogData>& stack = state().stack;
    const auto found =
        std::ranges::find(stack, &dialog, [](const DialogData& data) { return data.dialog.get(); });
    // A dialog that is already off the stack is ignored, so closing it twice sends `closed` once.
    if (found == stack.end())
        return;
    // The local entry keeps the dialog alive until `closed` has been sent. With the stack already
    // updated, a handler sees the dialog underneath as current and may open another.
    const DialogData removed = std::move(*found);
    stack.erase(found);
    dialog.removeFromParent();
    if (removed.underlay)
        removed.underlay->removeFromParent();
    dialog.closed.emit();
}

void DialogManager::removeDialogs() {
    // The copy keeps the loop valid while `removeDialog` and the `closed` handlers alter the
    // stack. A dialog that such a handler opens is not in the copy and stays open.
    const std::vector<DialogData> open = state().stack;
    for (auto data = open.rbegin(); data != open.rend(); ++data)
        removeDialog(*data->dialog);
}

Ref<Dialog> DialogManager::currentDialog() {
    return state().stack.empty() ? nullptr : state().stack.back().dialog;
}

void DialogManager::setSize(double width, double height) {
    state().viewSize = {width, height};
    for (const DialogData& data : state().stack)
        fit(data, state().viewSize);
}

QSizeF DialogManager::areaSize() {
    if (state().viewSize.width() > 0)
        return state().viewSize;
    const Ref<Container> host = state().host.lock();
    return host ? QSizeF(host->width(), host->height()) : QSizeF(Stage::current().size());
}

void DialogManager::center(Dialog& dialog) {
    // Positions come out as whole pixels: a spare of 401.7 gives 200. A dialog larger than the
    // view has a negative spare, and -3 gives -2, so it overhangs on both sides.
    const auto half = [](double spare) { return std::floor(std::trunc(spare) / 2); };
    const QSizeF view = state().viewSize;
    dialog.setPosition(half(view.width() - dialog.width() * dialog.scaleX()),
                       half(view.height() - dialog.height() * dialog.scaleY()));
}

Ref<TitleDialog> DialogManager::alert(const QString& title, const QString& message) {
    auto dialog = make<TitleDialog>(DeviceUtils::dialogWidth(), DeviceUtils::dialogHeight(), title, message);
    dialog->setButtons({Strings::OK});
    // The button closes all open dialogs, not this one alone. Without a root view the dialog is
    // still returned, but is not shown.
    dialog->buttonClicked.connect(*dialog, [] { removeDialogs(); });
    addDialog(dialog);
    return dialog;
}

}
