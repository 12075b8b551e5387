# The few kinds of target that the project is made of. Each takes every source file at and under its folder.

file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/Empty.cpp" CONTENT "// Gives a target without sources of its own something to compile.\n")

function(_kavrel_precompiled target)
    add_library(${target} OBJECT "${PROJECT_BINARY_DIR}/Empty.cpp")
    target_link_libraries(${target} PRIVATE Qt6::Quick QCoro6::Coro glm::glm nlohmann_json::nlohmann_json)
    target_precompile_headers(${target} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/Precompiled.h" ${ARGN})
endfunction()
_kavrel_precompiled(kavrel_precompiled)
_kavrel_precompiled(kavrel_test_precompiled <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(kavrel_test_precompiled PRIVATE GTest::gmock)

# Sets `result` to the files that match the patterns, without those under the sub-folders in `excluded`.
function(_kavrel_glob result excluded)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" ${ARGN})
    foreach(folder IN LISTS excluded)
        list(FILTER files EXCLUDE REGEX "^${folder}/")
    endforeach()
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# kavrel_library(<name> [QML <uri>] [LINKS <target>...] [PRIVATE_LINKS <target>...] [EXCLUDE <sub-folder>...])
#
# The shared library kavrel_<name>. With QML it is also a QML module: its QML_ELEMENT classes and its .qml files are
# the module's types, and its pictures and shaders are resources. All of these files appear side by side under
# qrc:/qt/qml/<uri as a path>/, whichever sub-folder they are in.
function(kavrel_library name)
    cmake_parse_arguments(arg "" "QML" "LINKS;PRIVATE_LINKS;EXCLUDE" ${ARGN})
    set(target kavrel_${name})
    _kavrel_glob(sources "${arg_EXCLUDE}" *.cpp *.h)
    add_library(${target} SHARED ${sources} "${PROJECT_BINARY_DIR}/Empty.cpp")
    target_link_libraries(${target} PUBLIC ${arg_LINKS} PRIVATE ${arg_PRIVATE_LINKS})
    target_precompile_headers(${target} REUSE_FROM kavrel_precompiled)
    if(NOT arg_QML)
        return()
    endif()

    _kavrel_glob(qml "${arg_EXCLUDE}" *.qml)
    _kavrel_glob(resources "${arg_EXCLUDE}" *.png *.svg *.vert *.frag *.glsl)
    foreach(file IN LISTS qml resources)
        cmake_path(GET file FILENAME alias)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    endforeach()
    foreach(file IN LISTS qml)
        file(STRINGS ${file} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()
    # The generated type registration includes headers by their bare names.
    foreach(file IN LISTS sources)
        cmake_path(GET file PARENT_PATH folder)
        target_include_directories(${target} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
    endforeach()
    # This version of moc cannot parse the standard <concepts>; with its include guard set, it skips it.
    set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOMOC_MOC_OPTIONS -D_GLIBCXX_CONCEPTS)
    # CMake runs moc again only when a file that it already knows has changed, and so would miss a new header.
    if(NOT "${sources}" STREQUAL "${${target}_MOC_SOURCES}")
        file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
        set(${target}_MOC_SOURCES "${sources}" CACHE INTERNAL "")
    endif()
    string(REPLACE "." "/" path ${arg_QML})
    qt_add_qml_module(${target}
        URI ${arg_QML} VERSION 1.0
        RESOURCE_PREFIX /qt/qml
        OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/qml/${path}"
        NO_PLUGIN NO_CACHEGEN NO_LINT NO_IMPORT_SCAN
        QML_FILES ${qml}
        RESOURCES ${resources})
endfunction()

# kavrel_tests(<name> LINKS <target>... [DRAWS] [EXCLUDE <sub-folder>...])
#
# The GoogleTest program <name>_tests. With DRAWS its tests get the X display and OpenGL; the others run off screen.
function(kavrel_tests name)
    cmake_parse_arguments(arg "DRAWS" "" "LINKS;EXCLUDE" ${ARGN})
    set(target ${name}_tests)
    _kavrel_glob(sources "${arg_EXCLUDE}" *.cpp *.h)
    add_executable(${target} ${sources} "${PROJECT_SOURCE_DIR}/tests/TestMain.cpp" ${KAVREL_LEAK_CHECK})
    target_link_libraries(${target} PRIVATE kavrel_test_support ${arg_LINKS})
    target_precompile_headers(${target} REUSE_FROM kavrel_test_precompiled)
    set(properties LABELS ${name} TIMEOUT 300)
    if(arg_DRAWS)
        target_compile_definitions(${target} PRIVATE KAVREL_TESTS_DRAW)
        list(APPEND properties PROCESSORS 2)
    endif()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES ${properties})
endfunction()

# kavrel_benchmarks(<name> LINKS <target>...)
#
# The Google Benchmark program <name>_bench. The target "benchmarks" builds them all.
function(kavrel_benchmarks name)
    cmake_parse_arguments(arg "" "" "LINKS" ${ARGN})
    _kavrel_glob(sources "" *.cpp *.h)
    add_executable(${name}_bench ${sources} "${PROJECT_SOURCE_DIR}/bench/BenchMain.cpp")
    target_link_libraries(${name}_bench PRIVATE benchmark::benchmark kavrel_assets Qt6::Quick ${arg_LINKS})
    target_precompile_headers(${name}_bench REUSE_FROM kavrel_precompiled)
    add_dependencies(benchmarks ${name}_bench)
endfunction()

# Adds every folder under the current one that has a CMakeLists.txt.
function(kavrel_add_subdirectories)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" CMakeLists.txt)
    list(REMOVE_ITEM lists CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
