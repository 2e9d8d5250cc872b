# The English interface. translations/tarnwick_en.ts holds every caption, label, hint, menu item
# and message of ours with its English text; `cmake --build build --target lupdate` refreshes it
# from the sources (commit the result), and lrelease compiles it at build time into a catalogue
# embedded in the program as :/i18n/tarnwick_en.qm.
#
# The page tables in snippets/ cannot use Qt's markers (no Qt there): they mark their captions
# with TARNWICK_TRANSLATE_NOOP, which lupdate is told to read as QT_TRANSLATE_NOOP.

find_program(TARNWICK_LRELEASE NAMES lrelease lrelease-qt6
  HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin)
find_program(TARNWICK_LUPDATE NAMES lupdate lupdate-qt6
  HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin)
if(NOT TARNWICK_LRELEASE OR NOT TARNWICK_LUPDATE)
  message(FATAL_ERROR "Qt's lupdate and lrelease not found; run scripts/install-deps (qt6-l10n-tools)")
endif()

set(TARNWICK_TS_FILE ${CMAKE_SOURCE_DIR}/translations/tarnwick_en.ts)
set(TARNWICK_TRANSLATED_DIRS app snippets project live platform editor preview cli)
set(TARNWICK_LUPDATE_ARGS
  -silent -locations none -no-obsolete -source-language zh_CN -target-language en
  -tr-function-alias QT_TRANSLATE_NOOP+=TARNWICK_TRANSLATE_NOOP
  ${TARNWICK_TRANSLATED_DIRS})

add_custom_target(lupdate
  COMMAND ${TARNWICK_LUPDATE} ${TARNWICK_LUPDATE_ARGS} -ts ${TARNWICK_TS_FILE}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Refreshing translations/tarnwick_en.ts from the sources"
  VERBATIM)

# Compiles the catalogue and embeds it into `target`.
function(tarnwick_embed_translations target)
  set(qm_dir ${CMAKE_CURRENT_BINARY_DIR}/i18n)
  set(qm ${qm_dir}/tarnwick_en.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${qm_dir}
    COMMAND ${TARNWICK_LRELEASE} -silent ${TARNWICK_TS_FILE} -qm ${qm}
    DEPENDS ${TARNWICK_TS_FILE}
    COMMENT "Compiling translations/tarnwick_en.ts"
    VERBATIM)
  set_source_files_properties(${qm} PROPERTIES GENERATED TRUE)
  qt_add_resources(${target} tarnwick_translations PREFIX /i18n BASE ${qm_dir} FILES ${qm})
endfunction()
