#pragma once

#include <QString>

namespace brimlux::inline lib {

/// The labels and messages that several places use. Dialogs report a choice by its label, so each is also an
/// identifier.
namespace Strings {

inline const QString OK = "Ok";
inline const QString CANCEL = "Cancel";
inline const QString APPLY = "Apply";
inline const QString DISCARD = "Discard";
inline const QString SEND = "Send";

inline const QString SAVE_QUALITY = "Quality";
inline const QString SAVE_LOCATION = "Save Location";
inline const QString BROWSE_FOR_FOLDER = "Browse...";

inline const QString GALLERY = "Gallery";
inline const QString CAMERA = "Camera";
inline const QString FACEBOOK = "Facebook";

inline const QString MAIL_FAILED_TITLE = "Error";
inline const QString MAIL_FAILED = "Something went wrong when trying to open your mail program.";

}

}
