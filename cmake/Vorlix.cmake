# Shared build rules: one static library per layer, one test executable per layer or feature.

set(VORLIX_WARNINGS -Wall -Wextra)
include(${CMAKE_CURRENT_LIST_DIR}/Sanitizers.cmake)

# vorlix_layer(NAME DEPS ...): builds platform/NAME/*.cpp (and internal/) into vorlix_NAME.
function(vorlix_layer name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/internal/*.cpp
         ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/internal/*.h)
    add_library(vorlix_${name} STATIC ${sources})
    target_include_directories(vorlix_${name} PUBLIC ${CMAKE_SOURCE_DIR}/platform)
    target_compile_options(vorlix_${name} PRIVATE ${VORLIX_WARNINGS})
    target_link_libraries(vorlix_${name} PUBLIC ${ARG_DEPS})
endfunction()

# vorlix_test(NAME SOURCES ... LIBS ...): a GoogleTest executable run by ctest on the offscreen platform.
function(vorlix_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_compile_options(${name} PRIVATE ${VORLIX_WARNINGS})
    target_link_libraries(${name} PRIVATE vorlix_test_support ${ARG_LIBS} GTest::gtest)
    # ctest starts the test and its listing through this wrapper (the sanitizers' options).
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${VORLIX_RUN}")
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                         PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VORLIX_TEST=1")
endfunction()
include(GoogleTest)
