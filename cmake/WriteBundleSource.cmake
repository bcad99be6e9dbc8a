# Writes `source`, which embeds the resource file `bundle` under the symbol `name`. The digest makes the
# source change with the bundle, which neither the build tool nor the compiler cache would notice otherwise.
file(SHA1 "${bundle}" digest)
file(WRITE "${source}" "// ${digest}
#include <QResource>

asm(R\"(.pushsection .rodata
.balign 16
brimlux_${name}: .incbin \"${bundle}\"
.popsection)\");
extern \"C\" __attribute__((visibility(\"hidden\"))) const uchar brimlux_${name}[];

[[maybe_unused]] static const bool IS_REGISTERED = QResource::registerResource(brimlux_${name});
")
