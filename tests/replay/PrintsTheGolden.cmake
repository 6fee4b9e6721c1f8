# Runs tarvel-replay on a golden script and compares what it prints with the golden output,
# byte for byte: cmake -DTOOL=... [-DEMULATOR=...] -DSCRIPT=x.replay -DEXPECTED=x.out -DOUT=file -P
execute_process(COMMAND ${EMULATOR} ${TOOL} ${SCRIPT} OUTPUT_FILE ${OUT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "tarvel-replay ${SCRIPT} ended with ${result}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${EXPECTED} RESULT_VARIABLE differs)
if(differs)
    message(FATAL_ERROR "${OUT} differs from ${EXPECTED}")
endif()
