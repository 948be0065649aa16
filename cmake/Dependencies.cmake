# Outside libraries, all from Debian packages (scripts/install-deps.sh).
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(Bullet REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc)

find_path(ASIO_INCLUDE_DIR asio.hpp REQUIRED)
add_library(glimmets_asio INTERFACE)
target_include_directories(glimmets_asio SYSTEM INTERFACE ${ASIO_INCLUDE_DIR})
target_compile_definitions(glimmets_asio INTERFACE ASIO_STANDALONE)
target_link_libraries(glimmets_asio INTERFACE Threads::Threads)

find_path(TWEENY_INCLUDE_DIR tweeny/tweeny.h REQUIRED)
add_library(glimmets_tweeny INTERFACE)
target_include_directories(glimmets_tweeny SYSTEM INTERFACE ${TWEENY_INCLUDE_DIR})

# Debian's cpp-httplib is a compiled library built with TLS, zlib and brotli support; every file
# that includes its header must see the same switches, or its classes differ from the library's.
find_path(HTTPLIB_INCLUDE_DIR httplib.h REQUIRED)
find_library(HTTPLIB_LIBRARY cpp-httplib REQUIRED)
add_library(glimmets_httplib INTERFACE)
target_include_directories(glimmets_httplib SYSTEM INTERFACE ${HTTPLIB_INCLUDE_DIR})
target_compile_definitions(glimmets_httplib INTERFACE CPPHTTPLIB_OPENSSL_SUPPORT CPPHTTPLIB_ZLIB_SUPPORT
                                                      CPPHTTPLIB_BROTLI_SUPPORT)
target_link_libraries(glimmets_httplib INTERFACE ${HTTPLIB_LIBRARY} OpenSSL::SSL OpenSSL::Crypto Threads::Threads)

add_library(glimmets_bullet INTERFACE)
target_include_directories(glimmets_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(glimmets_bullet INTERFACE ${BULLET_LIBRARIES})

find_path(RECAST_INCLUDE_DIR recastnavigation/Recast.h REQUIRED)
add_library(glimmets_recast INTERFACE)
target_include_directories(glimmets_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR}/recastnavigation)
foreach(lib Recast Detour DetourCrowd DetourTileCache)
  find_library(RECAST_${lib}_LIBRARY ${lib} REQUIRED)
  target_link_libraries(glimmets_recast INTERFACE ${RECAST_${lib}_LIBRARY})
endforeach()

# Adds a GoogleTest executable registered with ctest, with the tests' own main (tests/support).
function(glimmets_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock glimmets_test_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES TIMEOUT 120)
endfunction()

# One library per top folder, from every source file beneath it.
# Subfolders given as EXCLUDE form libraries of their own.
function(glimmets_add_library name)
  cmake_parse_arguments(ARG "" "" "LIBS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(sub IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${sub}/")
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  # The fuzz programs steer by the coverage of the code they reach.
  if(GLIMMETS_BUILD_FUZZ)
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
  set_property(GLOBAL APPEND PROPERTY GLIMMETS_LIBRARIES ${name})
endfunction()

# One test executable per test folder, from every source file beneath it.
function(glimmets_add_test_folder name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  glimmets_add_test(${name} SOURCES ${sources} LIBS ${ARG_LIBS})
endfunction()
