#pragma once

#include "app/commands/events/SaveImageEvent.h"
#include "lib/utils/ImageWriter.h"
#include "platform/mvc/Command.h"

namespace brimlux::app {

/// Writes a sharpened copy of the picture at the chosen size, tells the user how that went, and counts the
/// save.
class SaveImageCommand final : public Command<SaveImageEvent> {
public:
    using Command::Command;

    void execute() override;

private:
    void save();
    void onWritten(const Result<QString>& place);
    void onAcknowledged();

    /// Null once the saving has begun.
    Ref<Bitmap> picture_;
    Ref<ImageWriter> imageWriter_;
};

}
