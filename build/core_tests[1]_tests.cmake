add_test([=[Smoke.starts]=]  /work/main/build/core_tests [==[--gtest_filter=Smoke.starts]==] --gtest_also_run_disabled_tests)
set_tests_properties([=[Smoke.starts]=]  PROPERTIES WORKING_DIRECTORY /work/main/build SKIP_REGULAR_EXPRESSION [==[\[  SKIPPED \]]==] TIMEOUT 60 LABELS core)
set(  core_tests_TESTS Smoke.starts)
