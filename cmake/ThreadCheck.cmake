# The thread check: JUCE, the core library and the core and thread tests built
# once more with ThreadSanitizer, in a build folder of their own
# (-DKORVEX_THREAD_CHECK=ON). Everything, JUCE included, is instrumented, so a
# race inside a framework call made from our threads is seen too. Assertions
# stay compiled in and are written to the log, where the tests look for them.
# The framework's leak detector is compiled in too, in JUCE and in our code
# alike (the two must agree, or the classes' layouts differ): it reports when
# the test process ends, and that report fails the test (tests/CMakeLists.txt).

add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -g)
add_link_options(-fsanitize=thread)
list(APPEND KORVEX_JUCE_DEFINITIONS JUCE_LOG_ASSERTIONS=1 JUCE_CHECK_MEMORY_LEAKS=1)

# A report fails the test at once; a second stack for lock-order reports.
set(KORVEX_TEST_ENVIRONMENT "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1")
# The leak detector speaks through an assertion as the process ends, after
# the test has passed: its line in the output fails the test.
set(KORVEX_TEST_FAIL_OUTPUT "JUCE Assertion failure in juce_LeakedObjectDetector")
