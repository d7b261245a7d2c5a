#pragma once

// Runs the message loop on this (the message) thread: timers, asynchronous
// updates and change messages are delivered while it runs.
void pumpMessagesFor (int milliseconds);
// Delivers what is already queued, without waiting for timers.
void pumpPendingMessages();
