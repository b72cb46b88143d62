# Run by CPack on the staged tree before the Debian package is made (CPACK_PRE_BUILD_SCRIPTS).
# Debian keeps the programs of games in /usr/games; ../share/vornakel from there is still /usr/share/vornakel,
# so the game finds its resources as from bin/. The strip CPack did leaves a .comment section that
# Debian's own tools remove.
set(usr ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr)
if(NOT IS_DIRECTORY ${usr}/bin)
  message(FATAL_ERROR "no usr/bin in the staged tree ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
file(MAKE_DIRECTORY ${usr}/games)
foreach(program vornakel vornakel-server)
  execute_process(COMMAND ${CPACK_VORNAKEL_STRIP} --remove-section=.comment --remove-section=.note
                          ${usr}/bin/${program}
                  COMMAND_ERROR_IS_FATAL ANY)
  file(RENAME ${usr}/bin/${program} ${usr}/games/${program})
endforeach()
file(REMOVE_RECURSE ${usr}/bin)  # empty now
