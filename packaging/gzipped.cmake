set(KELVANE_GZIP_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/gzip-doc.cmake)

# Installs SOURCE gzipped into DESTINATION, as Debian keeps manual pages and changelogs;
# MANPAGE also puts the project's version in the page's footer.
function(kelvane_install_gzipped source destination)
  cmake_parse_arguments(ARG "MANPAGE" "" "" ${ARGN})
  get_filename_component(source ${source} ABSOLUTE)
  get_filename_component(name ${source} NAME)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/gz/${name}.gz)
  set(version "")
  if(ARG_MANPAGE)
    set(version -DVERSION=${PROJECT_VERSION})
  endif()
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DIN=${source} -DOUT=${out} ${version} -P ${KELVANE_GZIP_SCRIPT}
    DEPENDS ${source} ${KELVANE_GZIP_SCRIPT} VERBATIM)
  add_custom_target(gzip_${name} ALL DEPENDS ${out})
  install(FILES ${out} DESTINATION ${destination})
endfunction()
