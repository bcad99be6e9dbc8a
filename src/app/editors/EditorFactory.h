#pragma once

#include "app/commands/events/StartEditEvent.h"

namespace brimlux::app {

class AbstractEditor;
class EditView;

/// The editor that a request asks for; null when there is no such tool.
[[nodiscard]] Ref<AbstractEditor> createEditor(EditView& editView, const StartEditEvent& request);

}
