/*
 * Takes the logo art apart so that its two words and its version text can be coloured separately,
 * and recolours both when the accent or the theme changes.
 */
#include "app/components/LogoView.h"

#include "assets/Skins.h"
#include "lib/data/colors/AccentColors.h"
#include "lib/data/colors/ColorTheme.h"
#include "platform/display/ArtClip.h"
#include "platform/display/text/TextField.h"

namespace brimlux::app {

void LogoView::build() {
    const Ref<ArtClip> art = assets::Skins::Logo.load();
    addChild(art);
    versionText_ = art->part<TextField>("versionText");
    // A container of their own lets one tint colour both words without touching the version text.
    words_ = art->add<Container>();
    for (const char* word : {"brimText", "luxText"})
        words_->addChild(art->part(word));

    followTheme();
    AccentColors::changed().connect(*this, &LogoView::followTheme);
    ColorTheme::whiteModeChanged().connect(*this, &LogoView::followTheme);
}

void LogoView::setVersion(const QString& versionNumber) {
    versionText_->setText(versionNumber.section('.', 0, 2));
}

void LogoView::followTheme() {
    words_->setTint(AccentColors::currentColor());
    versionText_->setTextColor(ColorTheme::whiteMode() ? ColorTheme::LIGHTER_GREY : WHITE);
}

}
