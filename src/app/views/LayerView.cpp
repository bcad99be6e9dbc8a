/*
 * Places layer boxes over the picture, rescales them on request and asks before one is deleted.
 * Each box added reports its delete button to this view, which opens a dialog and removes the box
 * only on OK.
 */
#include "app/views/LayerView.h"

#include "app/components/layers/TransformBox.h"
#include "app/components/layers/TransformBoxEvent.h"
#include "lib/data/Strings.h"
#include "lib/dialogs/DialogManager.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/core/Trace.h"

namespace brimlux::app {
namespace {

// Boxes added without a size are measured against this, so they get at most 400 by 300 unless the
// view is given another size.
constexpr QSizeF VIEW_SIZE(800, 600);

}

void LayerView::build() {
    SizableView::build();
    storeSize(VIEW_SIZE.width(), VIEW_SIZE.height());
}

void LayerView::addBox(const Ref<TransformBox>& box, std::optional<QSizeF> size, QPointF position) {
    // A 1000 by 500 image in a view of 800 by 600 is fitted into 400 by 300 and becomes 400 by
    // 200.
    const QSizeF halfFit = box->imageSize().scaled(viewRect().size() / 2, Qt::KeepAspectRatio);
    // Keeps a very thin image from getting a side below 1.
    const QSizeF chosen = size.value_or(halfFit).expandedTo({1, 1});
    box->setGeometry(position.x(), position.y(), chosen.width(), chosen.height());
    box->on(TransformBoxEvent::DELETE, *this, [this, &sender = *box] { confirmRemoval(sender); });
    addChild(box);
}

void LayerView::removeBox(TransformBox& box) {
    removeChild(box);
}

void LayerView::scaleLayers(double factor) {
    for (const Ref<Node>& child : children()) {
        // Any child that is not a TransformBox makes this cast throw std::bad_cast.
        auto& box = dynamic_cast<TransformBox&>(*child);
        TRACE << "Layer before scaling: " << box.viewWidth() << " x " << box.viewHeight();
        // Works on the current geometry, so factors add up: 0.5 and then 2 lead back to the start.
        box.setGeometry(box.x() * factor, box.y() * factor, box.viewWidth() * factor,
                        box.viewHeight() * factor);
        TRACE << "Layer after scaling: " << box.viewWidth() << " x " << box.viewHeight();
    }
}

void LayerView::confirmRemoval(TransformBox& box) {
    const auto dialog =
        make<TitleDialog>(DeviceUtils::dialogWidth(), DeviceUtils::dialogHeight(), "Remove Layer?",
                          "Are you sure you want to delete this layer? It's not undo-able.");
    dialog->setButtons({Strings::CANCEL, Strings::OK});
    dialog->buttonClicked.connect(box, [this, &box](const ButtonEvent& answer) {
        if (answer.label == Strings::OK)
            removeBox(box);
        DialogManager::removeDialogs();
    });
    DialogManager::addDialog(dialog);
}

}
