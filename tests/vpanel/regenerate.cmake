# Regenerates the panel's artwork and movie document from their scripts and
# compares them with the committed files, so neither is edited by hand.
#   cmake -DPYTHON=... -DGLYPHS=<vivido_glyphs> -DFONT=<Andika-Bold.ttf>
#         -DSOURCE=<panels/vivido> -DOUT=<folder> -P regenerate.cmake
function(expect_same made committed what)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${made} ${committed} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${committed} differs from what ${what} makes: regenerate it")
    endif()
endfunction()

execute_process(COMMAND ${GLYPHS} ${FONT} "Vivido Kitabı?yardımçıkışgeri alkaydetyazdır"
                OUTPUT_FILE ${OUT}/glyphs.json RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "vivido_glyphs failed")
endif()
expect_same(${OUT}/glyphs.json ${SOURCE}/art/glyphs.json vivido_glyphs)
foreach(pair "make_art.py;vivido.svg" "make_movie.py;movie.json")
    list(GET pair 0 script)
    list(GET pair 1 file)
    execute_process(COMMAND ${PYTHON} ${SOURCE}/art/${script} ${OUT}/${file} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${script} failed")
    endif()
    expect_same(${OUT}/${file} ${SOURCE}/${file} art/${script})
endforeach()
