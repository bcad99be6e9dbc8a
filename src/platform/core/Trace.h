#pragma once

#include <QLoggingCategory>

namespace brimlux::inline platform {

/// Off unless switched on with QT_LOGGING_RULES="brimlux.debug=true".
const QLoggingCategory& traceCategory();

}

/// Starts a diagnostic line: `TRACE << "[MainModel] historyIndex: " << index;`. While the trace is off the
/// operands are not evaluated.
#define TRACE qCDebug(::brimlux::traceCategory).noquote().nospace()
