# Copies samples/Data and samples/Original beside the executable, leaving every
# file that is already there untouched.
foreach(folder Data Original)
  file(MAKE_DIRECTORY ${DEST}/${folder})
  file(GLOB samples ${SOURCE}/${folder}/*)
  foreach(sample ${samples})
    get_filename_component(name ${sample} NAME)
    if(NOT EXISTS ${DEST}/${folder}/${name})
      file(COPY ${sample} DESTINATION ${DEST}/${folder})
    endif()
  endforeach()
endforeach()
