#pragma once

#include "platform/core/Object.h"

namespace brimlux::inline platform {

/// A handle on a listener or a delay, for ending it before its owner goes. Dropping it changes nothing.
class Connection {
public:
    /// What a signal or the clock keeps for each registration.
    struct Link {
        bool isConnected = true;
    };

    Connection() = default;
    explicit Connection(WeakRef<Link> link) : link_(std::move(link)) {}

    [[nodiscard]] bool isConnected() const {
        const auto link = link_.lock();
        return link && link->isConnected;
    }

    void disconnect() {
        if (const auto link = link_.lock())
            link->isConnected = false;
    }

private:
    WeakRef<Link> link_;
};

/// A member that holds at most one connection: assigning another ends the one it held.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { disconnect(); }

    ScopedConnection& operator=(Connection connection) {
        disconnect();
        connection_ = std::move(connection);
        return *this;
    }

    [[nodiscard]] bool isConnected() const { return connection_.isConnected(); }
    void disconnect() { connection_.disconnect(); }

private:
    Connection connection_;
};

}
