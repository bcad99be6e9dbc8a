#pragma once

#include "lib/view/SizableView.h"
#include "platform/core/Tween.h"

#include <optional>

namespace brimlux::app {

class EditMenu;
class ImageView;
class TileMenu;

/// The screen on which the user looks at the picture and chooses what to do with it: the picture view, the
/// menu of the chosen category and the bottom bar. A running editor lies over it as its topmost child.
class EditView final : public SizableView {
public:
    [[nodiscard]] ImageView& imageView() const { return *imageView_; }
    [[nodiscard]] EditMenu& editMenu() const { return *editMenu_; }

    /// The tool menu of the chosen category, also while it is slid away; null when there is none.
    [[nodiscard]] const Ref<TileMenu>& currentMenu() const { return currentMenu_; }
    /// Opens the menu of one of `EditMenuTypes`; an empty type closes the menu.
    void setCurrentMenu(const QString& type = {});
    /// Closes the menu and deselects its tab.
    void closeEditMenu();
    /// Slides the tool menu away without forgetting it.
    void hideCurrentMenu();

    /// Shows a second-level menu in place of the tool menu.
    void showSecondaryMenu(const QString& type);
    void hideSecondaryMenu();
    /// Returns from a second-level menu to the tool menu; false when there was none.
    bool back();

    /// Slides the bar and the menus away for an edit, or back.
    void setFullscreen(bool isFullscreen);

    /// Where the picture view starts: above the screen's top while the top bar is away.
    [[nodiscard]] int marginTop() const { return marginTop_; }
    void setMarginTop(int margin);

    void updateLayout() override;

private:
    void build() override;
    [[nodiscard]] Ref<TileMenu> menuFor(const QString& type);
    void showCurrentMenu(Duration duration);
    /// By default to the menu's resting place.
    void slideUp(TileMenu& menu, Duration duration, std::optional<int> y = {});
    void slideAway(TileMenu& menu);
    /// The one menu that belongs on screen, if any.
    [[nodiscard]] TileMenu* shownMenu() const;
    void suspendInput(Duration duration);

    [[nodiscard]] int barTop() const;
    [[nodiscard]] int calculateMenuHeight(const TileMenu& menu) const;
    [[nodiscard]] int restingY(const TileMenu& menu) const;
    /// The height left for the picture by the bar and a strip of tools.
    [[nodiscard]] int pictureHeight() const;

    Ref<ImageView> imageView_;
    Ref<EditMenu> editMenu_;
    Ref<TileMenu> currentMenu_;
    Ref<TileMenu> secondaryMenu_;
    std::map<QString, Ref<TileMenu>> keptMenus_;
    ScopedTween barSlide_;
    ScopedConnection inputReturn_;
    int marginTop_ = 0;
    bool isCurrentMenuHidden_ = false;
    bool isFullscreen_ = false;
};

}
