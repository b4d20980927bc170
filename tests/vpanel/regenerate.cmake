# Regenerates the panel's artwork and movie document from their scripts and
# compares them with the committed files, so neither is edited by hand.
#   cmake -DPYTHON=... -DSOURCE=<panels/vivido> -DOUT=<folder> -P regenerate.cmake
foreach(pair "make_art.py;vivido.svg" "make_movie.py;movie.json")
    list(GET pair 0 script)
    list(GET pair 1 file)
    execute_process(COMMAND ${PYTHON} ${SOURCE}/art/${script} ${OUT}/${file} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${script} failed")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${file} ${SOURCE}/${file}
                    RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${file} differs from what art/${script} makes: regenerate it")
    endif()
endforeach()
