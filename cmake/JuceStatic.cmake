# JUCE is compiled once per configuration into a static library; everything
# else links it and sees only its headers and definitions.

set(KORVEX_JUCE_DEFINITIONS
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_REPORT_APP_USAGE=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_VST3_EMULATE_MIDI_CC_WITH_PARAMETERS=0
    JUCE_STRICT_REFCOUNTEDPOINTER=1)

# korvex_add_juce_static(<target> [HOSTING])
#   HOSTING: build with VST3 hosting, for the test host only.
function(korvex_add_juce_static target)
    cmake_parse_arguments(ARG "HOSTING" "" "" ${ARGN})
    add_library(${target} STATIC)
    target_link_libraries(${target}
        PRIVATE
            juce::juce_core juce::juce_events juce::juce_data_structures
            juce::juce_graphics juce::juce_gui_basics juce::juce_gui_extra
            juce::juce_audio_basics juce::juce_audio_devices
            juce::juce_audio_processors
            juce::pkgconfig_JUCE_IMG_LINUX_DEPS
        PUBLIC
            juce::juce_recommended_config_flags)
    target_compile_definitions(${target} PUBLIC ${KORVEX_JUCE_DEFINITIONS})
    if(ARG_HOSTING)
        target_compile_definitions(${target} PUBLIC JUCE_PLUGINHOST_VST3=1)
    endif()
    # GCC 12 warns falsely inside JUCE's ListenerList; only JUCE's own sources.
    target_compile_options(${target} PRIVATE -w)
    # Consumers get JUCE's include path (as system headers) and every
    # definition the modules were compiled with, but none of their sources.
    target_compile_definitions(${target} INTERFACE
        $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
    target_include_directories(${target} SYSTEM INTERFACE
        $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
    set_target_properties(${target} PROPERTIES
        POSITION_INDEPENDENT_CODE ON
        VISIBILITY_INLINES_HIDDEN ON
        C_VISIBILITY_PRESET hidden
        CXX_VISIBILITY_PRESET hidden)
endfunction()
