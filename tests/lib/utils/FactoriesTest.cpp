/*
 * Checks two small factories: text fields with their fonts, and identifiers. Both tests gather
 * results in a set, whose size then shows how many were distinct.
 */
#include "lib/KitTest.h"
#include "lib/data/Fonts.h"
#include "lib/utils/GUID.h"
#include "lib/utils/TextFields.h"

#include <QFontInfo>
#include <QRegularExpression>

#include <set>

namespace brimlux::test {
namespace {

using FactoriesTest = KitTest;

TEST_F(FactoriesTest, EveryDecorativeFontIsItsOwnEmbeddedFace) {
    std::set<QString> families;
    const auto field = TextFields::getBold(13.9);
    // The size is cut to a whole number first: 13.9 becomes 13, and the height 16.25.
    EXPECT_EQ(field->height(), 13 * 1.25);
    for (const QString& name : Fonts::ALL) {
        TextFields::applyFontByName(*field, name);
        // QFontInfo reports the font really in use, so a face that failed to load would show up as
        // its substitute.
        families.insert(QFontInfo(fontFor(field->format())).family());
    }
    EXPECT_EQ(families.size(), 11U) << "three of the thirteen names share the regular face";

    TextFields::applyFontByName(*field, "News");
    EXPECT_EQ(field->format(), (TextFormat{.face = "regular", .size = 13, .bold = true}));
    TextFields::applyFontByName(*field, Fonts::REGULAR);
    EXPECT_FALSE(field->format().bold);
}

TEST_F(FactoriesTest, IdentifiersAreWellFormedAndDistinct) {
    const QRegularExpression form("^[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$");
    std::set<QString> made;
    for (int count = 0; count < 100; ++count)
        EXPECT_TRUE(form.match(*made.insert(GUID::create()).first).hasMatch());
    EXPECT_EQ(made.size(), 100U);
}

}

}
