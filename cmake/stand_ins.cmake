# What stands in for the world outside the DLL. The build gathers
#   build/driver/            the sample driver's files, all of which its installer installs
#   build/variants/<name>/   files of the same names that a test can put in their place
#   build/bin/               programs, and libraries that lie beside the host program

# Everything that a program needs in order to run against the sample driver.
add_custom_target(stand_ins ALL DEPENDS K_RN73W2)

# The control side of the stand-ins, for tests and the demo. A folder adds to it with add_stand_in_control.
add_library(sim_control INTERFACE)

function(add_stand_in_folders)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/sim/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# Sets `target` and `folder` for a file that belongs to the driver, to a VARIANT, or BESIDE_HOST.
macro(locate_stand_in file)
    if(ARG_VARIANT)
        set(folder variants/${ARG_VARIANT})
    elseif(ARG_BESIDE_HOST)
        set(folder bin)
    else()
        set(folder driver)
    endif()
    string(MAKE_C_IDENTIFIER ${folder}_${file} target)
    set(folder ${PROJECT_BINARY_DIR}/${folder})
endmacro()

macro(finish_stand_in_binary file)
    cmake_path(SET path ${file})
    cmake_path(GET path STEM LAST_ONLY stem)
    cmake_path(GET path EXTENSION LAST_ONLY extension)
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${stem} SUFFIX ${extension}
        LIBRARY_OUTPUT_DIRECTORY ${folder} RUNTIME_OUTPUT_DIRECTORY ${folder})
    target_compile_definitions(${target} PRIVATE ${ARG_DEFINITIONS})
    target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES})
    target_link_options(${target} PRIVATE -s)
    add_dependencies(stand_ins ${target})
    set(STAND_IN_TARGET ${target} PARENT_SCOPE)
endmacro()

# add_stand_in_library(NAME.DLL SOURCES ... [EXPORTS Name "Other @2 NONAME" ...] [WITHOUT Name ...]
#                      [VARIANT name | BESIDE_HOST] [DEFINITIONS ...] [LIBRARIES ...])
# Exports are extern "C" functions, cdecl or WINAPI, under their plain names. Sets STAND_IN_TARGET.
function(add_stand_in_library file)
    cmake_parse_arguments(PARSE_ARGV 1 ARG BESIDE_HOST VARIANT "SOURCES;EXPORTS;WITHOUT;DEFINITIONS;LIBRARIES")
    locate_stand_in(${file})
    foreach(name IN LISTS ARG_WITHOUT)
        list(FILTER ARG_EXPORTS EXCLUDE REGEX "^${name}([ =]|$)")
    endforeach()
    list(JOIN ARG_EXPORTS "\n" exports)
    file(CONFIGURE OUTPUT ${target}.def CONTENT "EXPORTS\n${exports}\n")
    add_library(${target} MODULE ${ARG_SOURCES} ${CMAKE_CURRENT_BINARY_DIR}/${target}.def)
    set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
    target_link_options(${target} PRIVATE LINKER:--exclude-all-symbols,--enable-stdcall-fixup)
    finish_stand_in_binary(${file})
endfunction()

# add_stand_in_program(NAME.exe SOURCES ... [VARIANT name | BESIDE_HOST] [DEFINITIONS ...] [LIBRARIES ...])
# Its entry point is wmain. Sets STAND_IN_TARGET.
function(add_stand_in_program file)
    cmake_parse_arguments(PARSE_ARGV 1 ARG BESIDE_HOST VARIANT "SOURCES;DEFINITIONS;LIBRARIES")
    locate_stand_in(${file})
    add_executable(${target} ${ARG_SOURCES})
    target_link_options(${target} PRIVATE -municode)
    finish_stand_in_binary(${file})
endfunction()

# add_stand_in_file(NAME SOURCE path [VARIANT name | BESIDE_HOST]): a file that is copied as it is.
function(add_stand_in_file file)
    cmake_parse_arguments(PARSE_ARGV 1 ARG BESIDE_HOST "SOURCE;VARIANT" "")
    locate_stand_in(${file})
    cmake_path(ABSOLUTE_PATH ARG_SOURCE)
    add_custom_command(OUTPUT ${folder}/${file} DEPENDS ${ARG_SOURCE}
        COMMAND ${CMAKE_COMMAND} -E copy ${ARG_SOURCE} ${folder}/${file})
    add_custom_target(${target} DEPENDS ${folder}/${file})
    add_dependencies(stand_ins ${target})
endfunction()

# add_stand_in_control(name source...): a static library that tests and the demo link through sim_control.
function(add_stand_in_control name)
    add_library(${name} STATIC ${ARGN})
    target_link_libraries(sim_control INTERFACE ${name})
endfunction()
