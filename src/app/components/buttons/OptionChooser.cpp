/*
 * Keeps the index and the button's text in step, and picks by way of a dialog: a click opens it,
 * its answer returns as text, and that text is looked up among the options.
 */
#include "app/components/buttons/OptionChooser.h"

#include "lib/data/Strings.h"
#include "lib/dialogs/DialogManager.h"
#include "lib/dialogs/OptionsDialog.h"
#include "lib/utils/DeviceUtils.h"

namespace brimlux::app {

void OptionChooser::createChildren() {
    ComboBoxButton::createChildren();
    setSelectedIndex(selectedIndex());
    setDialogSize(DeviceUtils::dialogWidth(), DeviceUtils::dialogHeight());
}

// `index` must be a valid position in the options, because the label is read from there.
void OptionChooser::setSelectedIndex(int index) {
    choices_.selectedIndex = index;
    setLabel(choices_.prefix + selectedOption());
    updateLayout();
}

void OptionChooser::onClick() {
    const auto dialog = make<OptionsDialog>(dialogSize_.width(), dialogSize_.height(), choices_.title,
                                            choices_.options, selectedIndex());
    dialog->setButtons({Strings::CANCEL});
    dialog->revealOptions();
    dialog->buttonClicked.connect(*this, [this](const ButtonEvent& answer) { onAnswer(answer.label); });
    DialogManager::addDialog(dialog);
}

void OptionChooser::onAnswer(const QString& label) {
    // A text that is not among the options gives -1: the dialog still closes, but nothing is
    // chosen or sent. Of two equal texts the first one wins.
    const int index = choices_.options.indexOf(label);
    DialogManager::removeDialogs();
    if (index < 0)
        return;
    setSelectedIndex(index);
    chosen.emit(index);
}

}
