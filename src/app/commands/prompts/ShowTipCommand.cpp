#include "app/commands/prompts/ShowTipCommand.h"

#include "app/MainModel.h"
#include "app/MainView.h"
#include "app/commands/prompts/TipLayout.h"
#include "app/components/buttons/UndoButton.h"
#include "app/editors/AbstractEditor.h"
#include "app/events/ModelEvent.h"
#include "app/menus/TopMenu.h"
#include "app/menus/tiles/TileMenu.h"
#include "app/views/EditView.h"
#include "app/views/ImageView.h"
#include "lib/data/TweenConstants.h"
#include "lib/data/colors/ColorTheme.h"
#include "lib/data/colors/SharedBitmaps.h"
#include "platform/core/Timer.h"
#include "platform/display/NodeTween.h"
#include "platform/display/Stage.h"

namespace brimlux::app {
namespace {

constexpr int MAX_SAVES = 1;
constexpr int BEFORE_DIALOGS = 2;
constexpr double UNDERLAY_ALPHA = 0.68;
// The words of the zoom tip lie over the editor's own.
constexpr double ZOOM_UNDERLAY_ALPHA = 0.94;
// Pixels between the waiting tip and the screen's left edge.
constexpr double WAITING_GAP = 50;
constexpr TweenTiming SLIDE{TweenConstants::LONG, easing::backOut, TweenConstants::SHORT};

// Tips may overlap, and only the last one to end gives back what they all hold.
struct OpenTips {
    int numShown = 0;
    int numSliding = 0;
};

bool isInSight(const Node& target) {
    for (const Node* node = &target; node; node = node->parent()) {
        if (!node->isVisible())
            return false;
    }
    const Stage& stage = Stage::current();
    return target.isOnStage() && target.boundsIn(stage).intersects(stage.rect());
}

void moveInto(Container& holder, const Ref<Node>& node, int index) {
    node->setPosition(holder.fromStage(node->position()));
    holder.addChildAt(node, index);
}

}

MainView& ShowTipCommand::mainView() const {
    return get<MainView>();
}

void ShowTipCommand::execute() {
    const Ref<Node> target = event().tipTarget.lock();
    if (!target || get<MainModel>().settings().numSaves > MAX_SAVES)
        return;
    // The compare button may have made way for a menu, and comes out for its tip.
    const Node* subject = is(ShowTipEvent::COMPARE) ? target->parent() : target.get();
    if (!subject || !isInSight(*subject))
        return;

    detain();
    ++runState<OpenTips>().numShown;
    mainView().editView().imageView().setFullScreenEnabled(false);
    show(*target);
    spotlight(*target);
    slideIn();

    Stage::current().resized.connect(*this, &ShowTipCommand::dismiss);
    target->removedFromStage.connect(*this, &ShowTipCommand::dismiss);
    if (const auto editor = get<MainModel>().currentEditor())
        editor->removedFromStage.connect(*this, &ShowTipCommand::dismiss);
    // A picture named at launch arrives after the tip that asks for one.
    if (is(ShowTipEvent::OPEN_IMAGE))
        bus().on(ModelEvent::SOURCE_CHANGED, *this, &ShowTipCommand::dismiss);
}

void ShowTipCommand::show(Node& target) {
    const Stage& stage = Stage::current();
    QRectF control = target.boundsIn(stage);
    // The logo does not reach the foot of its bar, all of which is to stay bright.
    if (is(ShowTipEvent::SETTINGS))
        control.setBottom(mainView().topBarHeight());
    const TipLayout layout = layOutTip(event(), control, stage.rect());

    underlay_ = mainView().add<BitmapNode>(SharedBitmaps::bgColor());
    underlay_->setGeometry(layout.underlay.x(), layout.underlay.y(), layout.underlay.width(),
                           layout.underlay.height());
    mainView().addChild(tip_ = layout.tip);
    tip_->setName("tip");
    tip_->setPointerEnabled(false);
    if (ColorTheme::whiteMode())
        tip_->setTint(BLACK);
}

void ShowTipCommand::spotlight(Node& target) {
    if (is(ShowTipEvent::COMPARE)) {
        mainView().hideTopButtons(false);
        mainView().topMenu().addChildAt(underlay_, 0);
    } else if (is(ShowTipEvent::PINCH_TO_ZOOM)) {
        ImageView& imageView = mainView().editView().imageView();
        mainView().editView().addChild(refTo(imageView));
        moveInto(imageView, underlay_, 0);
        moveInto(imageView, tip_, imageView.numChildren());
    } else if (auto* undoButton = dynamic_cast<UndoButton*>(&target)) {
        undoButton->setPaused(true);
    }
}

void ShowTipCommand::endSpotlight() {
    EditView& editView = mainView().editView();
    if (is(ShowTipEvent::COMPARE))
        mainView().hideTopButtons(editView.currentMenu() && editView.currentMenu()->isFullHeight());
    else if (is(ShowTipEvent::PINCH_TO_ZOOM))
        editView.addChildAt(refTo(editView.imageView()), 0);
    else if (const auto undoButton = std::dynamic_pointer_cast<UndoButton>(event().tipTarget.lock()))
        undoButton->setPaused(false);
}

// Input comes back by the clock, since the tip may be gone before its slide ends.
void ShowTipCommand::slideIn() {
    underlay_->setAlpha(0);
    const double alpha = is(ShowTipEvent::PINCH_TO_ZOOM) ? ZOOM_UNDERLAY_ALPHA : UNDERLAY_ALPHA;
    tween(*underlay_, {.alpha = alpha}, {TweenConstants::NORMAL});
    const double restingX = tip_->x();
    tip_->setX(-tip_->bounds().right() * tip_->scaleX() - WAITING_GAP);
    tween(*tip_, {.x = restingX}, SLIDE);

    isSliding_ = true;
    ++runState<OpenTips>().numSliding;
    mainView().setPointerEnabled(false);
    after(SLIDE.delay + SLIDE.duration, *this, &ShowTipCommand::onSlideEnded);
}

void ShowTipCommand::onSlideEnded() {
    isSliding_ = false;
    if (--runState<OpenTips>().numSliding == 0)
        mainView().setPointerEnabled(true);
    if (!tip_) {
        release();
        return;
    }
    // While a dialog is open, the main view keeps presses from the stage; while another tip slides, it gets
    // none.
    Stage::current().on(PointerEvent::PRESS, *this, &ShowTipCommand::dismiss);
    mainView().on(PointerEvent::PRESS, *this, &ShowTipCommand::dismiss, BEFORE_DIALOGS);
}

void ShowTipCommand::dismiss() {
    if (!tip_)
        return;
    std::exchange(tip_, nullptr)->removeFromParent();
    endSpotlight();
    if (--runState<OpenTips>().numShown == 0)
        mainView().editView().imageView().setFullScreenEnabled(true);

    Node& underlay = *underlay_;
    tween(underlay, {.alpha = 0}, {TweenConstants::SHORT}).onComplete(underlay, [&underlay] {
        underlay.removeFromParent();
    });
    if (!isSliding_)
        release();
}

}
