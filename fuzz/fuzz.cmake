# Included into the project by fuzz/run.sh (CMAKE_PROJECT_INCLUDE): every program of the fuzzing
# build links the operator new that throws std::bad_alloc under AddressSanitizer too.
add_library(fuzz_new_throws OBJECT ${CMAKE_CURRENT_LIST_DIR}/new_throws.cpp)
target_compile_features(fuzz_new_throws PRIVATE cxx_std_20)
link_libraries(fuzz_new_throws)
# AFL++'s coverage pass (4.04c with LLVM 14) fails an assertion on the run-time dispatch of
# target_clones functions, so this build drops the attribute: each such function is compiled once,
# for the default target. The sanitizers check the same source either way.
add_compile_options([=[-Dtarget_clones(...)=]=])
