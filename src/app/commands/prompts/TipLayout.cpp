/*
 * Turns a tip request into a placed drawing and a dimmed rectangle. The type picks a row of the
 * style table, which gives the drawing and the point of the control it aims at. The drawing is
 * scaled and placed first, because the dimmed area of the meme tip is measured from the placed
 * drawing.
 */
#include "app/commands/prompts/TipLayout.h"

#include "assets/Skins.h"
#include "lib/utils/DeviceUtils.h"
#include "platform/display/ArtClip.h"

#include <cassert>

namespace brimlux::app {
namespace {

// The point of the control at which an arrow ends, in fractions of its sides.
constexpr QPointF TOP{0.5, 0};
constexpr QPointF BOTTOM{0.5, 1};
// The middle of the first quarter: on a tab bar 400 wide the arrow ends at 50, halfway along a tab
// of 100.
constexpr QPointF FIRST_OF_FOUR_TABS{0.125, 0};
constexpr QPointF MIDDLE{0.5, 0.5};

// Of the open button's height.
constexpr double BRIGHT_SHARE = 0.8;
// Pixels of the tabs' top that are dimmed with the rest.
constexpr double TAB_OVERLAP = 10;
// Of the drawing's height.
constexpr double MEME_BAND_SHARE = 1.25;

struct TipStyle {
    ShowTipEvent::Type type;
    const assets::Skin& skin;
    QPointF aim;
};

// A type must have a row here before it can be laid out, as the lookup takes for granted that it
// finds one.
constexpr std::array STYLES{
    TipStyle{ShowTipEvent::OPEN_IMAGE, assets::Skins::tipsOpenImage, TOP},
    TipStyle{ShowTipEvent::EDIT_MENU, assets::Skins::tipsEditMenu, FIRST_OF_FOUR_TABS},
    TipStyle{ShowTipEvent::SETTINGS, assets::Skins::tipsSettings, BOTTOM},
    TipStyle{ShowTipEvent::SAVE, assets::Skins::tipsSave, TOP},
    TipStyle{ShowTipEvent::COMPARE, assets::Skins::tipsCompare, BOTTOM},
    TipStyle{ShowTipEvent::PINCH_TO_ZOOM, assets::Skins::tipsFullScreen, BOTTOM},
    TipStyle{ShowTipEvent::UNDO_BUTTON, assets::Skins::tipsUndo, TOP},
    TipStyle{ShowTipEvent::MEME, assets::Skins::tipMeme, MIDDLE},
};

// The origin of every drawing is the end of its arrow.
void place(Node& tip, QPointF aim, const QRectF& stage) {
    const QRectF art = tip.bounds();
    // Grows with the screen scale but not beyond what fits the stage, so on a small stage it may
    // fall below 1.
    const double scale = std::min({std::max(1.0, DeviceUtils::screenScale()), stage.width() / art.width(),
                                   stage.height() / art.height()});
    // Keeps both ends of the art on the stage along one axis. Art from -100 to 50 at scale 1,
    // wanted at 300 in a room of 320, goes to min(300, 270) = 270 and so covers 170 to 320. The
    // start has the last word, at 100 here, which puts the art's left or top edge at 0.
    const auto within = [scale](double wanted, double start, double end, double room) {
        return std::max(-start * scale, std::floor(std::min(wanted, room - end * scale)));
    };
    tip.setScale(scale);
    tip.setPosition(within(aim.x(), art.left(), art.right(), stage.width()),
                    within(aim.y(), art.top(), art.bottom(), stage.height()));
}

QRectF dimmedArea(const ShowTipEvent& request, const Node& tip, const QRectF& control, const QRectF& stage) {
    // Leaves a bright strip along the stage's bottom. It is measured by height alone, so it fits
    // controls that stand on the bottom edge.
    const auto above = [&stage](double brightHeight) { return stage.adjusted(0, 0, 0, -brightHeight); };
    if (request.type() == ShowTipEvent::OPEN_IMAGE)
        return above(BRIGHT_SHARE * control.height());
    if (request.type() == ShowTipEvent::EDIT_MENU)
        return above(control.height() - TAB_OVERLAP);
    if (request.type() == ShowTipEvent::SAVE)
        return above(control.height());
    // The whole stage is moved down, not cut: what lies above the control's bottom stays bright,
    // and the rectangle runs past the stage's lower edge.
    if (request.type() == ShowTipEvent::SETTINGS)
        return stage.translated(0, control.bottom());
    if (request.type() == ShowTipEvent::MEME) {
        // Centred on the tip's origin: a tip 200 high at y = 300 gets a band of 250, from 175 to
        // 425.
        const double height = MEME_BAND_SHARE * tip.height();
        return {0, tip.y() - height / 2, stage.width(), height};
    }
    return stage;
}

}

TipLayout layOutTip(const ShowTipEvent& request, const QRectF& control, const QRectF& stage) {
    const auto* style =
        std::ranges::find_if(STYLES, [&](const TipStyle& each) { return request.type() == each.type; });
    assert(style != STYLES.end());
    // The meme tip has an arrow for each caption, so it stands between them.
    const QRectF subject =
        request.type() == ShowTipEvent::MEME ? stage.adjusted(0, 0, 0, -control.height()) : control;
    const Ref<Node> tip = style->skin.load();
    place(*tip,
          subject.topLeft() + QPointF(subject.width() * style->aim.x(), subject.height() * style->aim.y()),
          stage);
    return {tip, dimmedArea(request, *tip, control, stage)};
}

}
