# The Qt desktop program: windows (frm*.cpp in the subsystem folders), the
# platform adapters and the desktop entry point.
find_package(Qt6 6.4 COMPONENTS Widgets Multimedia Svg Test)
if(NOT Qt6_FOUND)
  message(WARNING "Qt 6 not found: the desktop program is not built")
  return()
endif()
set(CMAKE_AUTOMOC ON)

set(DESKTOP_SOURCES)
foreach(dir IN LISTS ENGINE_DIRS)
  file(GLOB dir_windows CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/src/${dir}/frm*.cpp ${CMAKE_SOURCE_DIR}/src/${dir}/Qt*.cpp)
  list(APPEND DESKTOP_SOURCES ${dir_windows})
endforeach()
file(GLOB platform_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/*.cpp)
list(APPEND DESKTOP_SOURCES ${platform_sources})

if(DESKTOP_SOURCES)
  add_library(verdelle_desktop STATIC ${DESKTOP_SOURCES})
  target_link_libraries(verdelle_desktop PUBLIC verdelle_engine Qt6::Widgets Qt6::Multimedia Qt6::Svg)
  set_target_properties(verdelle_desktop PROPERTIES AUTOMOC ON)

  if(EXISTS ${CMAKE_SOURCE_DIR}/src/app/verdelle_main.cpp)
    add_executable(verdelle src/app/verdelle_main.cpp)
    target_link_libraries(verdelle PRIVATE verdelle_desktop)
    add_dependencies(verdelle verdelle_data)
    install(TARGETS verdelle RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()

  file(GLOB DESKTOP_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/desktop/*.cpp)
  foreach(test_source IN LISTS DESKTOP_TESTS)
    get_filename_component(test_name ${test_source} NAME_WE)
    add_executable(${test_name} ${test_source})
    target_include_directories(${test_name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(${test_name} PRIVATE verdelle_desktop Qt6::Test)
    add_test(NAME desktop.${test_name} COMMAND ${test_name})
    set_tests_properties(desktop.${test_name} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VERDELLE_SOURCE_DIR=${CMAKE_SOURCE_DIR};VERDELLE_BINARY_DIR=${CMAKE_BINARY_DIR}"
      TIMEOUT 300)
  endforeach()

  file(GLOB E2E_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/*.sh)
  foreach(script IN LISTS E2E_SCRIPTS)
    get_filename_component(script_name ${script} NAME_WE)
    add_test(NAME e2e.${script_name} COMMAND bash ${script} $<TARGET_FILE:verdelle> ${CMAKE_BINARY_DIR}/e2e-${script_name})
    set_tests_properties(e2e.${script_name} PROPERTIES TIMEOUT 600)
  endforeach()
endif()
