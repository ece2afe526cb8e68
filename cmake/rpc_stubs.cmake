include_guard(GLOBAL)

find_program(WIDL i686-w64-mingw32-widl REQUIRED)

# add_rpc_stubs(<target> <folder/name.idl> CLIENT|SERVER)
#
# Adds one side's stubs of an RPC interface to a target of the calling directory. The IDL file is named from the root.
# The target's sources include "name_client.h" or "name_server.h", and supply MIDL_user_allocate and _free.
function(add_rpc_stubs target idl side)
    cmake_path(GET idl STEM name)
    string(TOLOWER ${side} side)
    string(SUBSTRING ${side} 0 1 stub_option)
    set(folder ${PROJECT_BINARY_DIR}/rpc/${target})
    set(header ${name}_${side}.h)
    set(stubs ${name}_${side}.c)
    set(widl ${WIDL} -m32 -Oif --nostdinc -H ${header})

    file(MAKE_DIRECTORY ${folder})
    add_custom_command(
        OUTPUT ${folder}/${header} ${folder}/${stubs}
        COMMAND ${widl} -h -o ${header} ${PROJECT_SOURCE_DIR}/${idl}
        COMMAND ${widl} -${stub_option} -o ${stubs} ${PROJECT_SOURCE_DIR}/${idl}
        DEPENDS ${PROJECT_SOURCE_DIR}/${idl}
        WORKING_DIRECTORY ${folder}
        COMMENT "Generating the ${side} stubs of ${idl}")

    set_source_files_properties(${folder}/${stubs} PROPERTIES COMPILE_OPTIONS -w)
    target_sources(${target} PRIVATE ${folder}/${header} ${folder}/${stubs})
    target_include_directories(${target} SYSTEM PRIVATE ${folder})
endfunction()
