# Included into the project by fuzz/run.sh (CMAKE_PROJECT_INCLUDE).
# AFL++'s coverage pass (4.04c with LLVM 14) fails an assertion on the run-time dispatch of
# target_clones functions, so this build drops the attribute: each such function is compiled once,
# for the default target. The sanitizers check the same source either way.
add_compile_options([=[-Dtarget_clones(...)=]=])
