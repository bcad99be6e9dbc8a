#pragma once

#include <QString>

/// What the tiles of the save screen report.
namespace brimlux::app::SaveMenuTypes {

inline const QString SAVE = "Save";
inline const QString EMAIL = "Email";
inline const QString SHARE = "Share";
inline const QString TWITTER = "Twitter";
inline const QString FACEBOOK = "Facebook";
inline const QString INSTAGRAM = "Instagram";

}
