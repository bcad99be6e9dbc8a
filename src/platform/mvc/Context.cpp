/*
 * Starts the context once its view is on the stage, and pairs views with mediators. `mediations_`
 * holds one entry for each mediated view, dropped when the view leaves the stage.
 */
#include "platform/mvc/Context.h"

#include "platform/display/Stage.h"

namespace brimlux::inline platform {

void Context::build() {
    Stage::current().nodeAdded.connect(*this, &Context::mediate);
    if (contextView_->isOnStage()) {
        startup();
        return;
    }
    awaitingStage_ = contextView_->addedToStage.connect(*this, [this] {
        // Disconnected first, so that adding the view again does not start the context twice.
        awaitingStage_.disconnect();
        startup();
    });
}

void Context::startup() {
    bus_.dispatch(ContextEvent{ContextEvent::STARTUP_COMPLETE});
}

void Context::bindView(std::type_index viewClass, MediatorFactory factory) {
    mediatorFactories_[viewClass] = std::move(factory);
    // Only the context view is tried again here; other views must be bound before they are added.
    mediate(*contextView_);
}

void Context::mediate(Node& view) {
    const auto factory = mediatorFactories_.find(typeid(view));
    if (factory == mediatorFactories_.end() || mediations_.contains(&view) || !view.isOnStage() ||
        !view.isWithin(*contextView_))
        return;

    // The entry exists before the factory runs, so a removal during registration is noticed.
    mediations_[&view].removal =
        view.removedFromStage.connect(*this, [this, &view] { mediations_.erase(&view); });
    Ref<Object> mediator = factory->second(view);
    // The mediator may have taken its view off the stage while it registered.
    if (const auto mediation = mediations_.find(&view); mediation != mediations_.end())
        mediation->second.mediator = std::move(mediator);
}

}
