#pragma once

#include "platform/display/Node.h"
#include "platform/mvc/Injector.h"

#include <set>

namespace brimlux::inline platform {

struct ContextEvent : EventOf<ContextEvent> {
    static constexpr Type STARTUP_COMPLETE{"startupComplete"};
};

/// Wires an application together: its single instances, a mediator for each bound view on the stage, a
/// command for each bound event, and the event bus between them. It starts when its view is on the stage.
class Context : public Object {
public:
    explicit Context(Ref<Node> contextView) : contextView_(std::move(contextView)) {}

    [[nodiscard]] EventDispatcher& bus() { return bus_; }

    template <class T>
    [[nodiscard]] T& get() {
        return injector_.get<T>();
    }

    /// Makes a command and runs it at once, as a binding would.
    template <class CommandClass, class E>
    void execute(const E& event) {
        make<CommandClass>(*this, event)->execute();
    }

    /// Keeps an object alive until it is released, or the context ends.
    void detain(Object& object) { detained_.insert(refTo(object)); }
    void release(Object& object) { detained_.erase(refTo(object)); }

protected:
    void build() override;

    /// An override makes its bindings, then calls this, which sends "startupComplete".
    virtual void startup();

    /// `Implementation` is constructed with the context, if it takes one.
    template <class T, class Implementation = T>
    void mapSingleton() {
        injector_.map<T>([this] {
            if constexpr (std::is_constructible_v<Implementation, Context&>)
                return make<Implementation>(*this);
            else
                return make<Implementation>();
        });
    }

    template <class T>
    void mapValue(Ref<T> value) {
        injector_.map<T>([value] { return value; });
    }

    /// Binds views of exactly this class, not of its subclasses.
    template <class View, class MediatorClass>
    void mapView() {
        bindView(typeid(View),
                 [this](Node& view) { return make<MediatorClass>(*this, refTo(static_cast<View&>(view))); });
    }

    template <class CommandClass, class E, std::same_as<EventType<E>>... More>
    void mapEvent(EventType<E> type, More... more) {
        for (const EventType<E>& each : {type, more...})
            bus_.on(each, *this, [this](const E& event) { execute<CommandClass>(event); });
    }

private:
    using MediatorFactory = std::function<Ref<Object>(Node&)>;

    struct Mediation {
        Ref<Object> mediator;
        ScopedConnection removal;
    };

    void bindView(std::type_index viewClass, MediatorFactory factory);
    void mediate(Node& view);

    Ref<Node> contextView_;
    EventDispatcher bus_;
    Injector injector_;
    std::map<std::type_index, MediatorFactory> mediatorFactories_;
    std::map<const Node*, Mediation> mediations_;
    std::set<Ref<Object>> detained_;
    ScopedConnection awaitingStage_;
};

}
