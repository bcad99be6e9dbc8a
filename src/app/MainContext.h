#pragma once

#include "platform/mvc/Context.h"

namespace brimlux::app {

class MainView;

/// The app's wiring: its single instances, the mediator of each view and the command of each event.
class MainContext final : public Context {
public:
    explicit MainContext(const Ref<MainView>& mainView);

    /// Opens the picture at a path or file URL. An empty one does nothing.
    void openImageUrl(const QString& url);

private:
    void startup() override;
    void mapInstances();
    void mapViews();
    void mapCommands();
};

}
