# Run by CPack once it has made its packages: beside the Debian package of the stripped
# programs, the package of their debug information.
if(CPACK_GENERATOR STREQUAL "DEB")
  execute_process(
    COMMAND sh ${CPACK_PACKAGING_SOURCE_DIR}/packaging/debug_symbols.sh ${CPACK_PACKAGE_DIRECTORY}
            ${CPACK_PACKAGE_VERSION} ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE} ${CPACK_PACKAGE_CONTACT}
            ${CPACK_PACKAGED_PROGRAMS}
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "the package of the debug information could not be made")
  endif()
endif()
