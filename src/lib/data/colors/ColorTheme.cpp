/*
 * Holds the theme of the run: a background name, the light or dark mode that follows from it, and
 * the nodes to recolour when the mode flips. Setting a new background announces it and then sets
 * the mode, which announces itself and recolours the followers last. Nodes join through
 * `colorTextfield` or `colorSprite` and take the current colour at once.
 */
#include "lib/data/colors/ColorTheme.h"

#include "lib/data/colors/BgType.h"
#include "platform/core/Runtime.h"
#include "platform/display/Container.h"
#include "platform/display/text/TextField.h"

#include <set>

namespace brimlux::inline lib {
namespace {

struct ThemeState {
    QString bgType;
    bool whiteMode = true;
    Signal<const QString&> bgChanged;
    Signal<bool> whiteModeChanged;
    // Ordering by owner keeps entries in place after their node has died, and makes a node that
    // follows twice a single entry.
    std::set<WeakRef<Node>, std::owner_less<>> followers;
    std::size_t nextSweep = 0;
};

ThemeState& state() {
    return runState<ThemeState>();
}

void recolor(Node& item) {
    if (auto* field = dynamic_cast<TextField*>(&item))
        field->setTextColor(ColorTheme::textColor());
    else
        item.setTint(ColorTheme::iconColor());
}

void follow(Node& item) {
    ThemeState& theme = state();
    // Sweeping whenever the list has doubled bounds it by what is alive, at a constant cost per entry.
    if (theme.followers.size() > theme.nextSweep) {
        // If no node dies, the sweeps come at 1, 3, 7 and 15 entries.
        std::erase_if(theme.followers, std::mem_fn(&WeakRef<Node>::expired));
        theme.nextSweep = 2 * theme.followers.size();
    }
    theme.followers.insert(refTo(item));
    recolor(item);
}

}

QString ColorTheme::bgType() {
    return state().bgType;
}

void ColorTheme::setBgType(const QString& type) {
    if (std::exchange(state().bgType, type) == type)
        return;
    // Listeners run while `whiteMode` still has its old value. A name that `find` does not know
    // counts as light.
    bgChanged().emit(type);
    const BgType::Background* background = BgType::find(type);
    setWhiteMode(!background || !background->isDark);
}

Signal<const QString&>& ColorTheme::bgChanged() {
    return state().bgChanged;
}

bool ColorTheme::whiteMode() {
    return state().whiteMode;
}

void ColorTheme::setWhiteMode(bool isWhite) {
    if (std::exchange(state().whiteMode, isWhite) == isWhite)
        return;
    whiteModeChanged().emit(isWhite);
    // The loop runs over the live set, so `recolor` must not take followers off it.
    for (const WeakRef<Node>& follower : state().followers) {
        if (const Ref<Node> item = follower.lock())
            recolor(*item);
    }
}

Signal<bool>& ColorTheme::whiteModeChanged() {
    return state().whiteModeChanged;
}

void ColorTheme::colorTextfield(Node& target, std::optional<Rgb> color) {
    if (const auto* container = dynamic_cast<Container*>(&target)) {
        for (const Ref<Node>& child : container->children())
            colorTextfield(*child, color);
    } else if (auto* field = dynamic_cast<TextField*>(&target); field && color) {
        // If the field stayed a follower, the next change of mode would replace the given colour.
        removeSprite(*field);
        field->setTextColor(*color);
    } else if (field) {
        follow(*field);
    }
}

void ColorTheme::colorSprite(Node& icon) {
    follow(icon);
}

void ColorTheme::removeSprite(Node& item) {
    state().followers.erase(refTo(item));
}

}
