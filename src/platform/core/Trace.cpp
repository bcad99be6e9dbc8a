/*
 * Defines the category with info as its lowest enabled level, which leaves debug lines out.
 */
#include "platform/core/Trace.h"

namespace brimlux::inline platform {

Q_LOGGING_CATEGORY(traceCategory, "brimlux", QtInfoMsg)

}
