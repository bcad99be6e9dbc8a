/*
 * Shows the stage in a Qt widget and passes the widget's input to it. The stage works in device
 * pixels and Qt in logical ones, so positions and areas are converted at each crossing. Mouse,
 * touch, wheel, pinch and keys go to one input object, while text from an input method goes
 * straight to the focused field. When the stage asks for rendering, a queued render draws its
 * changes and marks those areas of the widget, and paintEvent then copies the stage's image to the
 * window.
 */
#include "host/StageWindow.h"

#include "assets/Bitmaps.h"
#include "platform/display/Stage.h"
#include "platform/graphics/Bitmap.h"

#include <QApplication>
#include <QIcon>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

namespace brimlux::host {
namespace {

constexpr QSize MINIMUM_SIZE(480, 480);
// Lets the mouse act as one more finger, told apart from the touchscreen's points by its id.
constexpr int MOUSE_TOUCH_ID = -1;

}

StageWindow::StageWindow(Stage& stage)
    : stage_(stage), input_(stage, QApplication::startDragDistance() * devicePixelRatioF()) {
    // The stage's image covers the whole widget, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setWindowTitle("Brimlux");
    setWindowIcon(QPixmap::fromImage(assets::Bitmaps::appIcon.load()->image()));
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setMinimumSize(MINIMUM_SIZE);
    fitStage();

    // Queued, so that all the changes of one turn are rendered together.
    stage_.renderNeeded.connect(
        listeners_, [this] { QMetaObject::invokeMethod(this, &StageWindow::render, Qt::QueuedConnection); });
    stage_.focusChanged.connect(listeners_, [this] { onFocusChanged(); });
}

QVariant StageWindow::inputMethodQuery(Qt::InputMethodQuery query) const {
    const Ref<TextField> field = stage_.focus();
    if (!field || !field->input())
        return QWidget::inputMethodQuery(query);
    const TextInput& input = *field->input();
    switch (query) {
    case Qt::ImHints:
        return static_cast<int>((input.isPassword ? Qt::ImhHiddenText | Qt::ImhSensitiveData : Qt::ImhNone) |
                                (input.isMultiline ? Qt::ImhMultiLine : Qt::ImhNone));
    case Qt::ImCursorRectangle:
        // The caret goes from the field to the stage and then to the widget, where the input
        // method expects it.
        return fromStage(field->stageTransform().mapRect(field->caretRect()));
    case Qt::ImSurroundingText:
        return field->caption();
    case Qt::ImCursorPosition:
        return field->buffer().caret();
    case Qt::ImAnchorPosition:
        return field->buffer().anchor();
    default:
        return QWidget::inputMethodQuery(query);
    }
}

bool StageWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        // A touchpad's contacts are not places on the window; it speaks through the mouse and its pinch.
        if (const auto& touch = static_cast<QTouchEvent&>(*event);
            touch.deviceType() == QInputDevice::DeviceType::TouchScreen) {
            onTouch(touch);
            // Handled here; touches left unaccepted would come again as mouse events and count
            // twice.
            return true;
        }
        break;
    case QEvent::TouchCancel:
    // A modal dialog that opens in mid-touch takes the release with it, so the touches are ended
    // here.
    case QEvent::WindowBlocked:
        input_.cancelTouches();
        break;
    case QEvent::NativeGesture:
        // The value is a change in scale: 0.1 zooms by a factor of 1.1.
        if (const auto& gesture = static_cast<QNativeGestureEvent&>(*event);
            gesture.gestureType() == Qt::ZoomNativeGesture)
            input_.zoomAt(toStage(gesture.position()), 1 + gesture.value());
        return true;
    // Another screen may have another pixel ratio, which changes the stage's size though the
    // widget's stays the same.
    case QEvent::ScreenChangeInternal:
        fitStage();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void StageWindow::paintEvent(QPaintEvent* event) {
    const QRegion repainted = stage_.render();
    QPainter painter(this);
    painter.drawImage(fromStage(stage_.screen().rect()), stage_.screen().image());
    // Rendering may change more than Qt asked to have painted, and painting is clipped to what it
    // asked for. The rest needs a paint of its own, or it would keep showing the old picture.
    if (const QRect area = fromStage(repainted.boundingRect()).toAlignedRect();
        !(QRegion(area) - event->region()).isEmpty())
        update(area);
}

void StageWindow::resizeEvent(QResizeEvent* /*event*/) {
    fitStage();
}

void StageWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        input_.touchBegan({MOUSE_TOUCH_ID, toStage(event->position())});
    else if (event->button() == Qt::RightButton)
        panOrigin_ = panPosition_ = toStage(event->position());
}

// A pan gets the place where it began and the step since the last move: pressed at x 100 and moved
// to 110 and then 115, it passes steps of 10 and 5, with the origin still at 100.
void StageWindow::mouseMoveEvent(QMouseEvent* event) {
    const Touch mouse{MOUSE_TOUCH_ID, toStage(event->position())};
    if (event->buttons().testFlag(Qt::LeftButton))
        input_.touchesMoved({&mouse, 1});
    else if (event->buttons().testFlag(Qt::RightButton))
        input_.panFrom(panOrigin_, mouse.position - panPosition_);
    panPosition_ = mouse.position;
}

void StageWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        input_.touchEnded(MOUSE_TOUCH_ID);
}

void StageWindow::wheelEvent(QWheelEvent* event) {
    // The angle is turned into wheel steps of 120 units, so -240 becomes -2.
    input_.wheelAt(toStage(event->position()),
                   QPointF(event->angleDelta()) / QWheelEvent::DefaultDeltasPerStep,
                   toStage(event->pixelDelta()));
}

void StageWindow::keyPressEvent(QKeyEvent* event) {
    // A key that the input does not use stays unaccepted, and Qt offers it to others.
    event->setAccepted(
        input_.keyPressed({static_cast<Qt::Key>(event->key()), event->modifiers(), event->text()}));
}

void StageWindow::inputMethodEvent(QInputMethodEvent* event) {
    if (const Ref<TextField> field = stage_.focus()) {
        // Committed text goes in before the new composition is set; an empty one clears what was
        // being composed.
        if (!event->commitString().isEmpty())
            field->type(event->commitString());
        field->setComposition(event->preeditString());
    }
}

QRectF StageWindow::fromStage(QRectF area) const {
    return {area.topLeft() / devicePixelRatioF(), area.size() / devicePixelRatioF()};
}

void StageWindow::fitStage() {
    // One stage pixel for each device pixel: 800 by 600 at a ratio of 2 makes a stage of 1600 by
    // 1200.
    stage_.resize(size() * devicePixelRatioF());
}

void StageWindow::render() {
    // Rounded outwards, so that no edge is missed: at a ratio of 1.5, stage pixel 1 spans 0.67 to
    // 1.33 and marks widget pixels 0 and 1.
    for (const QRect& area : stage_.render())
        update(fromStage(area).toAlignedRect());
    // The caret may have moved, and the input method places its window by it.
    if (stage_.focus())
        QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
}

void StageWindow::onTouch(const QTouchEvent& event) {
    std::vector<Touch> touches;
    for (const QEventPoint& point : event.points())
        touches.push_back({point.id(), toStage(point.position())});
    // Moves go first and together, because ending a touch passes only its id and its last position
    // must already be known.
    input_.touchesMoved(touches);
    for (const QEventPoint& point : event.points()) {
        if (point.state() == QEventPoint::Pressed)
            input_.touchBegan({point.id(), toStage(point.position())});
        else if (point.state() == QEventPoint::Released)
            input_.touchEnded(point.id());
    }
}

void StageWindow::onFocusChanged() {
    const bool isTyping = stage_.focus() != nullptr;
    // Drops what was being composed for the former field, so that it does not carry over to the
    // next.
    QGuiApplication::inputMethod()->reset();
    setAttribute(Qt::WA_InputMethodEnabled, isTyping);
    QGuiApplication::inputMethod()->setVisible(isTyping);
}

}
