# Installation and the Debian package (tools/pacote.sh builds it).
#
# The program and the files it reads beside itself ("limpo.jpg") live in
# /usr/lib/redilon, read-only; /usr/bin/redilon points there. The installer's
# settings script goes to /usr/sbin. What the program writes goes to the
# user's own folder.
include(GNUInstallDirs)

set(REDILON_PASTA_PROGRAMA lib/redilon)
install(TARGETS redilon RUNTIME DESTINATION ${REDILON_PASTA_PROGRAMA})
install(FILES ${CMAKE_SOURCE_DIR}/assets/limpo.jpg DESTINATION ${REDILON_PASTA_PROGRAMA})
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/pacote)
file(CREATE_LINK ../lib/redilon/redilon ${CMAKE_BINARY_DIR}/pacote/redilon SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/pacote/redilon DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS ${CMAKE_SOURCE_DIR}/tools/configura-servidor.sh DESTINATION ${CMAKE_INSTALL_SBINDIR}
  RENAME redilon-configura-servidor)
install(FILES ${CMAKE_SOURCE_DIR}/pacote/redilon.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/assets/botao_membros.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps RENAME redilon.png)
install(FILES ${CMAKE_SOURCE_DIR}/pacote/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/redilon)
# Debian wants the changelog compressed without a time stamp.
execute_process(COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/pacote/changelog
  OUTPUT_FILE ${CMAKE_BINARY_DIR}/pacote/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/pacote/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/redilon)
foreach(pagina redilon.1 redilon-configura-servidor.8)
  string(REGEX REPLACE ".*\\." "" secao ${pagina})
  execute_process(COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/pacote/${pagina}
    OUTPUT_FILE ${CMAKE_BINARY_DIR}/pacote/${pagina}.gz)
  install(FILES ${CMAKE_BINARY_DIR}/pacote/${pagina}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${secao})
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME redilon)
set(CPACK_PACKAGE_VERSION ${REDILON_VERSAO})
set(CPACK_PACKAGE_CONTACT "Redilon <redilon@redilon.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "administração da igreja local")
set(CPACK_PACKAGE_DESCRIPTION "Cadastro de membros, famílias e cargos, Escola Sabatina (classes,
chamada e apontamentos) e relatórios de uma igreja local, sobre um banco
MariaDB compartilhado por várias igrejas.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.redilon.org")
set(CPACK_STRIP_FILES TRUE)
# The libraries' packages (Qt widgets, print support, multimedia, charts, the MariaDB
# client, libxlsxwriter) as dpkg-shlibdeps finds them; what is loaded at run
# time rather than linked is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gstreamer1.0-plugins-good")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
include(CPack)
