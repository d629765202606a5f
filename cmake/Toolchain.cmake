set(LUMBRIE_SANITIZE "" CACHE STRING "Sanitizers to build with, as for -fsanitize=")

# Records are written with designated initialisers that leave most members at their defaults.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror)
# GCC 12 warns falsely about std::string and std::optional once they are inlined.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

if(LUMBRIE_SANITIZE)
  add_compile_options(-fsanitize=${LUMBRIE_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${LUMBRIE_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()
