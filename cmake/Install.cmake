# What `cmake --install` puts in place. The game looks for its assets in ../share/euchre, seen from its own folder.

install(TARGETS euchre DESTINATION bin)
install(DIRECTORY ${EUCHRE_ASSETS_DIR}/ DESTINATION share/euchre/assets PATTERN ".*" EXCLUDE)
install(FILES packaging/euchre.desktop DESTINATION share/applications)
install(FILES ${EUCHRE_ASSETS_DIR}/sprites/icon.png DESTINATION share/icons/hicolor/512x512/apps RENAME euchre.png)
