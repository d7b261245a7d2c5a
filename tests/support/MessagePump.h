#pragma once

#include <functional>

// Runs the message loop on this (the message) thread: timers, asynchronous
// updates and change messages are delivered while it runs.
void pumpMessagesFor (int milliseconds);
// Runs it until the condition holds, at most timeoutMs; returns whether it held.
bool pumpMessagesUntil (const std::function<bool()>& condition, int timeoutMs);
// Delivers what is already queued, without waiting for timers.
void pumpPendingMessages();
