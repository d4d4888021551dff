# The bakers: programs of tools/ that turn recipes and content into the files under ${BAKED_DIR} as the game is built.

# tarnwick_baker(NAME SOURCES file... LIBRARIES library...)
# Makes a baker. A build for another processor makes none: it runs this machine's (cmake/host_tools.cmake).
function(tarnwick_baker NAME)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    if(CMAKE_CROSSCOMPILING)
        return()
    endif()
    add_executable(${NAME} ${arg_SOURCES})
    target_link_libraries(${NAME} PRIVATE ${arg_LIBRARIES})
endfunction()

# tarnwick_bake(TARGET OUTPUT file | STAMP name  [CLEAN folder]  COMMAND ... [COMMAND ...]  DEPENDS ...  COMMENT text)
# Runs the commands whenever something they depend on changes, as one step of TARGET, which the baked assets wait
# for; several calls may add steps to one target. OUTPUT is the file that the commands write. Commands that write many
# files name a STAMP instead: `name.stamp` in this build folder, touched after them, which other steps can depend on.
# CLEAN is emptied first, so that nothing that is no longer made is left behind.
function(tarnwick_bake TARGET)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "OUTPUT;STAMP;CLEAN;COMMENT" "DEPENDS")
    # Each COMMAND keyword must reach add_custom_command as it stands, so the commands are the unparsed words.
    set(commands ${arg_UNPARSED_ARGUMENTS})
    list(GET commands 0 first)
    if(NOT first STREQUAL "COMMAND" OR NOT arg_COMMENT OR (arg_OUTPUT AND arg_STAMP) OR NOT (arg_OUTPUT OR arg_STAMP))
        message(FATAL_ERROR "tarnwick_bake(${TARGET}) takes OUTPUT or STAMP, then COMMAND, DEPENDS and COMMENT")
    endif()
    if(arg_CLEAN)
        list(PREPEND commands COMMAND ${CMAKE_COMMAND} -E rm -rf ${arg_CLEAN})
    endif()
    set(output ${arg_OUTPUT})
    if(arg_STAMP)
        set(output ${CMAKE_CURRENT_BINARY_DIR}/${arg_STAMP}.stamp)
        list(APPEND commands COMMAND ${CMAKE_COMMAND} -E touch ${output})
    endif()
    add_custom_command(OUTPUT ${output} ${commands} DEPENDS ${arg_DEPENDS} COMMENT "${arg_COMMENT}")

    if(NOT TARGET ${TARGET})
        add_custom_target(${TARGET})
        add_dependencies(baked_assets ${TARGET})
    endif()
    target_sources(${TARGET} PRIVATE ${output})
endfunction()
