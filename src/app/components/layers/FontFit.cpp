/*
 * Searches for the largest font size that passes the caller's test, setting each candidate on the
 * field itself.
 */
#include "app/components/layers/FontFit.h"

#include "platform/display/text/TextField.h"

namespace brimlux::app {

bool fitFontSize(TextField& field, int smallest, int largest, const std::function<bool()>& fits) {
    const auto fitsAt = [&](int size) {
        field.setFontSize(size);
        return fits();
    };
    if (!fitsAt(smallest))
        return false;
    while (smallest < largest) {
        // Rounded up so that the range always shrinks: from 30 to 31 it tries 31.
        const int middle = (smallest + largest + 1) / 2;
        if (fitsAt(middle))
            smallest = middle;
        else
            largest = middle - 1;
    }
    // The last trial may have been a size that failed.
    field.setFontSize(smallest);
    return true;
}

}
