# A build for another processor cannot run its own bakers, so it takes them from a build for this machine, which it
# brings up to date before baking.
set(TARNWICK_HOST_BUILD ${PROJECT_SOURCE_DIR}/build/release CACHE PATH "A build for this machine, whose bakers it runs")
if(NOT EXISTS ${TARNWICK_HOST_BUILD}/build.ninja)
    if(NOT TARNWICK_HOST_BUILD STREQUAL ${PROJECT_SOURCE_DIR}/build/release)
        message(FATAL_ERROR "${TARNWICK_HOST_BUILD} is not configured: configure it for this machine first.")
    endif()
    # Without the toolchain's pkg-config path, or it would find the other processor's libraries.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=PKG_CONFIG_PATH
                            ${CMAKE_COMMAND} --preset release --log-level=WARNING
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} COMMAND_ERROR_IS_FATAL ANY)
endif()

set(host_tools bake_creatures bake_glyphs bake_models bake_navigation bake_nodes bake_rasters bake_scenery bake_sounds preview)
set(host_programs)
foreach(tool IN LISTS host_tools)
    add_executable(${tool} IMPORTED GLOBAL)
    set_target_properties(${tool} PROPERTIES IMPORTED_LOCATION ${TARNWICK_HOST_BUILD}/${tool})
    list(APPEND host_programs ${TARNWICK_HOST_BUILD}/${tool})
endforeach()
# The tests compare this build's game with that one's.
set(host_targets ${host_tools})
if(TARNWICK_TESTS)
    list(APPEND host_targets tarnwick)
    list(APPEND host_programs ${TARNWICK_HOST_BUILD}/tarnwick)
endif()
add_custom_target(host_tools
    COMMAND ${CMAKE_COMMAND} --build ${TARNWICK_HOST_BUILD} --target ${host_targets}
    BYPRODUCTS ${host_programs}
    COMMENT "Building the bakers and the game for this machine"
    USES_TERMINAL)

# Called once the bakes are declared: each waits for the bakers.
function(tarnwick_bake_with_host_tools)
    get_property(bakes TARGET baked_assets PROPERTY MANUALLY_ADDED_DEPENDENCIES)
    foreach(bake IN LISTS bakes)
        add_dependencies(${bake} host_tools)
    endforeach()
endfunction()
