/*
 * Defines the exact texts by which a face is picked, and the list of them that the menu follows.
 * `ALL` is built from the constants above it, so it must stay below them. A new name joins the
 * menu only once it is added there too.
 */
#pragma once

#include <QStringList>

namespace brimlux::inline lib {

/// The names in the font menu, by which `TextFields::applyFontByName` picks a face.
namespace Fonts {

inline const QString REGULAR = "Regular";
inline const QString BOLD = "Bold";
inline const QString CURSIVE = "Cursive";
inline const QString INTERNATIONAL = "International";
inline const QString ORIEL = "Oriel";
inline const QString BALLPARK = "Ballpark";
inline const QString REPORT_1942 = "1942 Report";
inline const QString COLLEGE = "College";
inline const QString LOVE = "Love";
inline const QString HACKER = "Hacker";
inline const QString SCORCHED_EARTH = "Scorched Earth";
inline const QString FANCY = "Fancy";
inline const QString OLD_LONDON = "Old London";

/// In menu order.
inline const QStringList ALL{REGULAR, BOLD, CURSIVE, INTERNATIONAL,  ORIEL, BALLPARK,  REPORT_1942,
                             COLLEGE, LOVE, HACKER,  SCORCHED_EARTH, FANCY, OLD_LONDON};

}

}
