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

void SheetPicker::onButtonClicked(const ButtonEvent& event) {
    if (const auto index = currentIndex(); index && event.label != Strings::CANCEL)
        picked.emit(ArtClip::load(sheet_.paths().at(static_cast<qsizetype>(*index))));
    DialogManager::removeDialogs();
}

}
