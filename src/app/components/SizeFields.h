#pragma once

#include "platform/display/Container.h"

namespace brimlux::inline platform {
class ArtClip;
class TextField;
}

namespace brimlux::app {

/// Two fields for a width and a height in pixels, with a lock between them that keeps their ratio.
class SizeFields final : public Container {
public:
    explicit SizeFields(QSize size) : size_(size) {}

    /// A value that is still being typed counts.
    [[nodiscard]] QSize size() const;
    [[nodiscard]] bool isLocked() const { return isLocked_; }

private:
    void build() override;
    Ref<TextField> makeEditable(const ArtClip& content, const QString& name, Qt::Orientation side);
    [[nodiscard]] QSize typedSize(Qt::Orientation edited) const;
    void show(QSize size);

    QSize size_;
    bool isLocked_ = true;
    Ref<TextField> widthText_;
    Ref<TextField> heightText_;
};

}
