#include "app/dialogs/SheetPicker.h"

#include "lib/data/Strings.h"
#include "lib/dialogs/DialogManager.h"
#include "platform/display/ArtClip.h"

namespace brimlux::app {
namespace {

// The largest shares of a tile that a drawing takes.
constexpr double ICON_WIDTH = 0.9;
constexpr double ICON_HEIGHT = 0.75;

std::vector<Ref<Node>> drawingsOf(const assets::Sheet& sheet) {
    const auto clips = sheet.load();
    return {clips.begin(), clips.end()};
}

}

SheetPicker::SheetPicker(assets::Sheet sheet, int columns)
    : TileDialog(drawingsOf(sheet), columns), sheet_(sheet) {}

void SheetPicker::createChildren() {
    TileDialog::createChildren();
    for (const Ref<LabelButton>& tile : tileList()) {
        const QSizeF drawing = tile->icon()->bounds().size();
        tile->setIconScale(drawing.scaled(ICON_WIDTH, ICON_HEIGHT, Qt::KeepAspectRatio).height());
    }
}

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
