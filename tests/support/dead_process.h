#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// The number of a process that has ended: what a program killed in the middle of its work
// leaves in its lock and file names.
inline pid_t deadProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}
