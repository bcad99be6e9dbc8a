#pragma once

namespace brimlux::app {

/// The screens of the app.
enum class ViewTypes { Edit, Save };

}
