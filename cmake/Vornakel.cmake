# Helpers shared by every folder's CMakeLists.txt.

# The sources' resources, for tests and benchmarks only: the programs find theirs at run time.
set(VORNAKEL_RESOURCE_DIR ${CMAKE_SOURCE_DIR}/resources CACHE PATH "Folder of the game's resources for tests")

# Adds every direct sub-folder of DIR that has a CMakeLists.txt, in name order.
function(vk_add_subdirectories dir)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# vk_library(NAME [DEPS lib...] [PKG pkg-config-module...]): one library from every .cpp below the current folder,
# except in sub-folders that have a CMakeLists.txt of their own (they are targets of their own).
function(vk_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PKG" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB own_lists ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(list_file ${own_lists})
    get_filename_component(own_dir ${list_file} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${own_dir}/")
  endforeach()
  foreach(list_file ${own_lists})
    get_filename_component(own_dir ${list_file} DIRECTORY)
    add_subdirectory(${own_dir})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    foreach(pkg ${ARG_PKG})
      string(MAKE_C_IDENTIFIER ${pkg} id)
      pkg_check_modules(${id} REQUIRED IMPORTED_TARGET ${pkg})
      target_link_libraries(${name} PUBLIC PkgConfig::${id})
    endforeach()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  vk_layered(${name})
endfunction()

# vk_layered(TARGET): TARGET is a library whose includes the layering check holds to its link list.
function(vk_layered target)
  set_property(GLOBAL APPEND PROPERTY VK_LAYERED_LIBRARIES ${target})
endfunction()

# vk_check_layering(): after every library is defined, a build step that fails, naming file and line, when a library
# includes one it does not link, or links one it includes nothing of. The link lists are the one declaration.
function(vk_check_layering)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  get_property(libraries GLOBAL PROPERTY VK_LAYERED_LIBRARIES)
  set(table "")
  set(sources "")
  foreach(library ${libraries})
    get_target_property(type ${library} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(deps ${library} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(deps ${library} LINK_LIBRARIES)
    endif()
    if(NOT deps)
      set(deps "")
    endif()
    get_target_property(dir ${library} SOURCE_DIR)
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${dir})
    string(APPEND table "${library}\t${folder}\t${deps}\n")
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${dir}/*.h ${dir}/*.cpp)
    list(APPEND sources ${files})
  endforeach()
  set(table_file ${CMAKE_BINARY_DIR}/layering.txt)
  file(GENERATE OUTPUT ${table_file} CONTENT "${table}")
  set(stamp ${CMAKE_BINARY_DIR}/layering.stamp)
  add_custom_command(OUTPUT ${stamp}
                     COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/check_layering.py ${CMAKE_SOURCE_DIR} ${table_file}
                     COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
                     DEPENDS ${CMAKE_SOURCE_DIR}/tools/check_layering.py ${table_file} ${sources}
                     COMMENT "Checking that each library includes exactly what it links"
                     VERBATIM)
  add_custom_target(check_layering ALL DEPENDS ${stamp})
endfunction()

# vk_test(NAME [DEPS lib...]): one GoogleTest executable from every .cpp in the current folder; ctest runs each case.
function(vk_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  find_package(GTest REQUIRED)
  include(GoogleTest)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    message(WARNING "${name}: no test sources yet")
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  target_compile_definitions(${name} PRIVATE VORNAKEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                             VORNAKEL_BINARY_DIR="${CMAKE_BINARY_DIR}"
                                             VORNAKEL_RESOURCE_DIR="${VORNAKEL_RESOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${CMAKE_BINARY_DIR} PROPERTIES TIMEOUT 120)
endfunction()

# vk_bench(NAME [DEPS lib...]): one Google Benchmark executable from every .cpp in the current folder.
function(vk_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main Threads::Threads)
  target_compile_definitions(${name} PRIVATE VORNAKEL_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                                             VORNAKEL_RESOURCE_DIR="${VORNAKEL_RESOURCE_DIR}")
endfunction()

# vk_link_resources(TARGET): after each build of TARGET, links the sources' resources into the current build folder,
# where TARGET is written, so a program run from the build tree finds them as an installed one finds share/vornakel.
# The link is relative, so a source tree with its build folder inside can move.
function(vk_link_resources target)
  file(RELATIVE_PATH relative ${CMAKE_CURRENT_BINARY_DIR} ${CMAKE_SOURCE_DIR}/resources)
  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND ${CMAKE_COMMAND} -E create_symlink ${relative} ${CMAKE_CURRENT_BINARY_DIR}/resources
                     VERBATIM)
endfunction()

# vk_fuzz(NAME SOURCE [DEPS lib...]): a fuzz target from one source defining LLVMFuzzerTestOneInput (and, if it
# needs one, LLVMFuzzerInitialize). With VORNAKEL_FUZZ it is a libFuzzer binary; otherwise Replay.cpp beside it
# runs the inputs it is given once. ctest replays corpus/NAME with it in every build.
function(vk_fuzz name source)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} Threads::Threads)
  target_compile_definitions(${name} PRIVATE VORNAKEL_RESOURCE_DIR="${VORNAKEL_RESOURCE_DIR}")
  if(VORNAKEL_FUZZ)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    target_sources(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/Replay.cpp)
  endif()
  add_test(NAME ${name}.corpus COMMAND ${name} -runs=0 ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
  set_tests_properties(${name}.corpus PROPERTIES TIMEOUT 120)
endfunction()
