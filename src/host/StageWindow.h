/*
 * Declares a Qt widget whose overridden handlers receive touches, the mouse, the wheel, keys and
 * input method text for the Stage it refers to, with toStage turning Qt's logical positions into
 * stage pixels and fromStage declared for the way back.
 */
#pragma once

#include "platform/input/InputRouter.h"

#include <QWidget>

class QTouchEvent;

namespace brimlux::host {

/// The program's window: it shows the stage pixel for pixel and feeds it touches, the mouse and the keys.
class StageWindow final : public QWidget {
public:
    explicit StageWindow(Stage& stage);

    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // With a device pixel ratio of 1.5, the logical point (100, 40) becomes the stage point (150,
    // 60).
    [[nodiscard]] QPointF toStage(QPointF point) const { return point * devicePixelRatioF(); }
    [[nodiscard]] QRectF fromStage(QRectF area) const;
    void fitStage();
    void render();
    void onTouch(const QTouchEvent& event);
    void onFocusChanged();

    // Held by reference, so the stage must outlive the window.
    Stage& stage_;
    InputRouter input_;
    Object listeners_;
    QPointF panOrigin_;
    QPointF panPosition_;
};

}
