#include "assets/Lens.h"

#include "assets/GeneratedPicture.h"

namespace brimlux::assets {

Ref<Bitmap> displaceMask() {
    return loadGenerated("lens/DisplaceMask.png");
}

}
