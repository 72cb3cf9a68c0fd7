#pragma once

// Lowers the scheduling priority of the calling thread only (the program's other threads keep
// theirs), so work in the background yields the processor to the thread that handles input.
// It still runs whenever a processor is free: it is never starved outright.
void lowerCurrentThreadPriority();
