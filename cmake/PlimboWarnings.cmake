# Every target of the project builds with the same warnings.
add_compile_options(-Wall -Wextra -Wpedantic)
# The test command's builds turn them into errors, so that a warning cannot land unseen.
option(PLIMBO_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
if(PLIMBO_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()
