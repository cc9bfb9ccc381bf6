# Every target of the project builds with the same warnings.
add_compile_options(-Wall -Wextra -Wpedantic)
