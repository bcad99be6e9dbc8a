#pragma once

#include "lib/components/buttons/LabelButton.h"
#include "lib/events/ChangeEvent.h"

namespace brimlux::app {

/// The bar along the bottom of the edit screen: a tab for each category of tools, between the button that
/// opens a picture and the one that saves it.
class EditMenu final : public SizableView {
public:
    [[nodiscard]] LabelButton& imageButton() const { return *imageButton_; }
    [[nodiscard]] LabelButton& saveButton() const { return *saveButton_; }
    /// The row of tabs.
    [[nodiscard]] Container& buttonContainer() const { return *buttonContainer_; }

    /// The category of the selected tab; empty when there is none.
    [[nodiscard]] const QString& currentType() const { return currentType_; }
    /// These two do not send `changed`.
    void setCurrentType(const QString& type);
    void deselectButton() { setCurrentType({}); }

    /// While false, as at first, the tabs and the save button are dimmed and ignore taps.
    void setToolsEnabled(bool areEnabled);

    [[nodiscard]] double height() const override { return viewHeight(); }
    void updateLayout() override;

    /// Carries the category of a tapped tab, or an empty text when that was the selected one.
    ChangeSignal<QString> changed;
    Signal<> openImageClicked;

private:
    void build() override;
    void setMenuType(const QString& type);
    void markCurrentTab();

    Ref<Node> bg_;
    Ref<Node> topDivider_;
    Ref<Container> buttonContainer_;
    std::vector<Ref<LabelButton>> buttonList_;
    Ref<LabelButton> imageButton_;
    Ref<LabelButton> saveButton_;
    QString currentType_;
};

}
