# Defines the target `name`, which brings the sources under src/<FOLDERS> and every layer beneath them.
#
# A layer is linked as plain objects rather than as an archive: components register themselves, and a linker would
# drop those that only content names.
function(tarnwick_layer name)
    cmake_parse_arguments(LAYER "" "ABOVE" "FOLDERS" ${ARGN})
    list(TRANSFORM LAYER_FOLDERS REPLACE "(.+)" "${PROJECT_SOURCE_DIR}/src/\\1/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${LAYER_FOLDERS})

    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE public_libraries ${LAYER_ABOVE})
    if(sources)
        add_library(${name}_objects OBJECT ${sources})
        target_link_libraries(${name}_objects PRIVATE public_libraries)
        target_precompile_headers(${name}_objects PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
        target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}_objects>)
    endif()
endfunction()
