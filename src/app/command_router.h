#pragma once

#include "app/command.h"

#include <QHash>

#include <functional>

// Runs the handler registered for a command; a command without one does nothing.
class CommandRouter {
public:
    using Handler = std::function<void(int argument)>;

    void handle(Command command, Handler handler) { m_handlers.insert(command, std::move(handler)); }
    void handle(Command command, std::function<void()> handler)
    {
        m_handlers.insert(command, [handler = std::move(handler)](int) { handler(); });
    }
    // Runs after every command that had a handler.
    void afterEachCommand(std::function<void()> after) { m_after = std::move(after); }
    bool has(Command command) const { return m_handlers.contains(command); }
    void run(CommandCall call) const
    {
        auto found = m_handlers.constFind(call.command);
        if (found == m_handlers.constEnd())
            return;
        (*found)(call.argument);
        if (m_after)
            m_after();
    }

private:
    QHash<Command, Handler> m_handlers;
    std::function<void()> m_after;
};
