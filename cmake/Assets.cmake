# The target `assets` builds assets/ into one folder that all presets share. It runs on every build: the script
# itself knows what is up to date, and so a new asset needs no new configuration.

find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(EUCHRE_ASSETS_DIR "${PROJECT_SOURCE_DIR}/build/assets")

add_custom_target(assets ALL
    COMMAND Python3::Interpreter tools/assets/build_assets.py assets "${EUCHRE_ASSETS_DIR}"
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    COMMENT "Updating assets"
    VERBATIM)
