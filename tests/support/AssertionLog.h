#pragma once

#include <juce_core/juce_core.h>

#include <iostream>

// Collects the framework's assertion reports while it lives. Assertions are
// compiled in and reported through the log only in the thread-check build
// (JUCE_LOG_ASSERTIONS); elsewhere nothing reaches it. Make it before the
// threads it watches start and let it go after they have ended.
class AssertionLog : private juce::Logger
{
public:
    AssertionLog() : previous (juce::Logger::getCurrentLogger()) { juce::Logger::setCurrentLogger (this); }
    ~AssertionLog() override { juce::Logger::setCurrentLogger (previous); }

    juce::StringArray getAssertions() const
    {
        const juce::ScopedLock sl (lock);
        return assertions;
    }

private:
    void logMessage (const juce::String& message) override
    {
        if (message.startsWith ("JUCE Assertion failure"))
        {
            const juce::ScopedLock sl (lock);
            assertions.add (message);
        }
        std::cerr << message << std::endl;
    }

    juce::Logger* previous;
    juce::CriticalSection lock;
    juce::StringArray assertions;
};
