#pragma once

#include "platform/display/Container.h"

#include <cassert>

namespace brimlux::inline platform {

/// A drawing loaded from SVG, in the units of its view box, which it also measures.
///
/// Every element with an `id` outside `<defs>` becomes a named part whose origin is the top-left corner of
/// what it draws; a named group is itself a clip. Every `<text>` becomes a `TextField`: its `font-family`
/// names a face, and `data-box="x y width height"` gives it a rectangle to wrap in. Groups marked
/// `data-frame="name"` are frames, of which one shows at a time.
class ArtClip : public Container {
public:
    /// The drawings are compiled in, so one that cannot be read is a fault of the build; it gives an
    /// empty clip and a warning.
    [[nodiscard]] static Ref<ArtClip> load(const QString& path);

    /// A part that the drawing is known to have.
    template <std::derived_from<Node> T = Node>
    [[nodiscard]] Ref<T> part(const QString& name) const {
        Ref<T> found = find<T>(name);
        assert(found && "the drawing lacks this part");
        return found;
    }

    [[nodiscard]] bool hasFrame(const QString& name) const;
    void showFrame(const QString& name);

protected:
    [[nodiscard]] Extents measure() const override;

private:
    class Loader;

    std::optional<QRectF> viewBox_;
    std::map<QString, Ref<Node>> frames_;
};

}
