#include "app/dialogs/SheetPicker.h"

#include "lib/data/Strings.h"
#include "lib/dialogs/DialogManager.h"
#include "platform/display/ArtClip.h"

namespace brimlux::app {
namespace {

std::vector<Ref<Node>> drawingsOf(const assets::Sheet& sheet) {
    const auto clips = sheet.load();
    return {clips.begin(), clips.end()};
}

}

SheetPicker::SheetPicker(assets::Sheet sheet, int columns)
    : TileDialog(drawingsOf(sheet), columns), sheet_(sheet) {}

void SheetPicker::show(double width, double height) {
    setSize(width, height);
    setButtons({Strings::CANCEL});
    DialogManager::addDialog(refTo(*this));
}

// The dialogs are closed before the pick is told, so what it starts finds none of them open. Closing
// lets go of this dialog, which is kept until it has spoken.
void SheetPicker::onButtonClicked(const ButtonEvent& event) {
    const Ref<Node> keptOpen = refTo(*this);
    const auto index = currentIndex();
    const Ref<Node> drawing = index && event.label != Strings::CANCEL
                                  ? ArtClip::load(sheet_.paths().at(static_cast<qsizetype>(*index)))
                                  : nullptr;
    DialogManager::removeDialogs();
    if (drawing)
        picked.emit(drawing);
}

}
