/*
 * Loads every drawing in the asset lists and checks that it can be used as the code expects: it
 * shows something, stays within its bounds, and has the children, text fields and frames its skin
 * names. Clips are drawn to a bitmap and their inked pixels counted, as a shape that is missing or
 * overhangs shows only once drawn. The last test goes the other way, from the embedded files to
 * the lists, so that the checks reach each interface drawing.
 */
#include "assets/Bitmaps.h"
#include "assets/Skins.h"
#include "assets/Stickers.h"
#include "platform/core/Runtime.h"
#include "platform/display/ArtClip.h"
#include "platform/display/Rendering.h"
#include "platform/display/text/TextField.h"
#include "platform/graphics/Bitmap.h"

#include <QDirIterator>

#include <gmock/gmock.h>

namespace brimlux::assets {
namespace {

constexpr std::size_t MIN_STICKERS = 12;
constexpr std::size_t MIN_BUBBLES = 10;

class Registry : public testing::Test {
    Runtime runtime_;
};

// Alpha up to 32 of 255 is not counted, which passes over the faintest smoothing. QRect's bottom
// and right are the last row and column inside it, hence `<=`.
int inkIn(const Bitmap& bitmap, QRect area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += qAlpha(bitmap.image().pixel(x, y)) > 32;
    }
    return count;
}

// Ink outside the bounds would be cut off wherever the clip is rasterised.
void expectDrawnWithinBounds(const ArtClip& clip) {
    constexpr int SIDE = 128;
    constexpr int MARGIN = 16;
    const QRectF bounds = clip.bounds();
    ASSERT_FALSE(bounds.isEmpty());
    const Ref<Bitmap> bitmap = Bitmap::create({SIDE + 2 * MARGIN, SIDE + 2 * MARGIN});
    // The steps apply to a point from the last to the first. With bounds at (10, 20), 64 by 32,
    // the far corner (74, 52) moves to (64, 32), scales to (128, 128) and lands at (144, 144),
    // which leaves 16 pixels of margin around the drawing.
    drawNode(*bitmap, clip,
             QTransform::fromTranslate(MARGIN, MARGIN)
                 .scale(SIDE / bounds.width(), SIDE / bounds.height())
                 .translate(-bounds.x(), -bounds.y()));

    // One pixel more on each side allows for smoothing along the edge.
    const int inside = inkIn(*bitmap, QRect(MARGIN, MARGIN, SIDE, SIDE).adjusted(-1, -1, 1, 1));
    EXPECT_GT(inside, SIDE) << "blank";
    // Equal counts mean that no ink lies in the margin.
    EXPECT_EQ(inkIn(*bitmap, bitmap->rect()), inside) << "overhangs its view box";
}

// A frame label may sit on the clip itself or on one of the skin's parts; a part that is not found
// is passed over here, as the test reports it by name.
bool hasFrame(const ArtClip& clip, const Skin& skin, const char* frame) {
    return clip.hasFrame(frame) || std::ranges::any_of(skin.parts, [&](const char* name) {
               const Ref<ArtClip> part = clip.find<ArtClip>(name);
               return part && part->hasFrame(frame);
           });
}

TEST_F(Registry, EveryPictureShowsSomethingButTheTransparentOne) {
    for (const Picture& picture : Bitmaps::ALL) {
        SCOPED_TRACE(picture.name());
        const Ref<Bitmap> bitmap = picture.load();
        // Anything but the transparent picture needs at least two different pixel values, so a
        // flat fill fails as well as a blank.
        if (std::string_view(picture.name()) == Bitmaps::transparent.name())
            EXPECT_THAT(bitmap->pixels(), testing::Each(0U));
        else
            EXPECT_NE(std::ranges::min(bitmap->pixels()), std::ranges::max(bitmap->pixels()));
    }
}

TEST_F(Registry, ADrawnPictureKeepsItsProportionsAtAnyHeight) {
    EXPECT_EQ(Bitmaps::closeMenuButton.load(20)->size(), QSize(60, 20));
}

TEST_F(Registry, EverySkinHasTheChildrenThatTheCodeAsksFor) {
    for (const Skin& skin : Skins::ALL) {
        SCOPED_TRACE(skin.path);
        const Ref<ArtClip> clip = skin.load();
        expectDrawnWithinBounds(*clip);
        for (const char* name : skin.parts)
            EXPECT_TRUE(clip->find(name) && !clip->find(name)->bounds().isEmpty()) << name;
        for (const char* name : skin.textFields)
            EXPECT_TRUE(clip->find<TextField>(name)) << name;
        for (const char* name : skin.frames)
            EXPECT_TRUE(hasFrame(*clip, skin, name)) << name;
    }
}

TEST_F(Registry, EveryStickerStartsAtItsOrigin) {
    for (const Sheet& sheet : Stickers::ALL) {
        const QStringList paths = sheet.paths();
        const std::vector<Ref<ArtClip>> stickers = sheet.load();
        EXPECT_GE(stickers.size(), MIN_STICKERS) << sheet.folder;
        // Pairs each sticker with its path for the trace, which relies on `load` keeping the order
        // of `paths`.
        for (qsizetype i = 0; const Ref<ArtClip>& sticker : stickers) {
            SCOPED_TRACE(qPrintable(paths[i++]));
            EXPECT_EQ(sticker->bounds().topLeft(), QPointF());
            expectDrawnWithinBounds(*sticker);
        }
    }
}

TEST_F(Registry, EveryBubbleHasATextAreaInsideIt) {
    const QStringList paths = Stickers::AllSpeech.paths();
    const std::vector<Ref<ArtClip>> bubbles = Stickers::AllSpeech.load();
    EXPECT_GE(bubbles.size(), MIN_BUBBLES);
    for (qsizetype i = 0; const Ref<ArtClip>& bubble : bubbles) {
        SCOPED_TRACE(qPrintable(paths[i++]));
        EXPECT_EQ(bubble->bounds().topLeft(), QPointF());
        expectDrawnWithinBounds(*bubble);
        const Ref<Node> shim = bubble->find(Stickers::SHIM);
        ASSERT_TRUE(shim);
        // `boundsIn` gives the area in the bubble's own coordinates, so that both rectangles are
        // measured from the same origin.
        EXPECT_TRUE(bubble->bounds().contains(shim->boundsIn(*bubble)));
    }
}

// What is left out of a list would escape the tests above.
TEST_F(Registry, ListsEveryInterfaceDrawing) {
    QStringList listed;
    for (const Picture& picture : Bitmaps::ALL)
        listed.append(QString(":/art/icons/%1.svg").arg(picture.name()));
    for (const Skin& skin : Skins::ALL)
        listed.append(QString(":/art/%1.svg").arg(skin.path));

    for (const char* folder : {":/art/icons", ":/art/skins", ":/art/tips", ":/art/tools"}) {
        // The loop has no step of its own, as `next` moves on; `filePath` then still names the
        // file just checked.
        for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
            EXPECT_TRUE(listed.contains(files.next())) << qPrintable(files.filePath());
    }
}

}
}
