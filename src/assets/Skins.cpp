/*
 * Loads a skin's SVG from the embedded resources: skins/Logo becomes :/art/skins/Logo.svg.
 */
#include "assets/Skins.h"

#include "platform/display/ArtClip.h"

namespace brimlux::assets {

Ref<ArtClip> Skin::load() const {
    return ArtClip::load(QString(":/art/%1.svg").arg(path));
}

}
