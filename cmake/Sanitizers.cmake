# The Asan build type (-DCMAKE_BUILD_TYPE=Asan): AddressSanitizer and UndefinedBehaviorSanitizer, stopping at the
# first report, with frame pointers kept for whole stacks.
set(CMAKE_CXX_FLAGS_ASAN "-O1 -g -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer")
set(CMAKE_EXE_LINKER_FLAGS_ASAN "-fsanitize=address,undefined")
set(CMAKE_SHARED_LINKER_FLAGS_ASAN "-fsanitize=address,undefined")

# The sanitizers' run-time options, the one place they are set. Every program the build runs (tests, their
# discovery, the asset generator) starts through VORLIX_RUN, which is empty in other build types.
# The web engine test alone turns off the sized-delete check (tests/webview/WebViewTestMain.cpp).
set(asan_options detect_leaks=1 detect_stack_use_after_return=1 check_initialization_order=1 strict_init_order=1)
list(JOIN asan_options ":" asan_options)
set(VORLIX_SANITIZER_ENV
    "ASAN_OPTIONS=${asan_options}"
    "UBSAN_OPTIONS=print_stacktrace=1"
    "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0")
set(VORLIX_RUN)
if(CMAKE_BUILD_TYPE STREQUAL "Asan")
    set(VORLIX_RUN ${CMAKE_COMMAND} -E env ${VORLIX_SANITIZER_ENV})
endif()
