# Per package: the portable kit holds the kit folder alone, in a folder of its own; the school
# package puts it under DIATROFI_DEB_PREFIX and adds what a desktop needs.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_PACKAGING_INSTALL_PREFIX ${CPACK_DIATROFI_DEB_PREFIX})
  set(CPACK_COMPONENTS_ALL kit desktop)
else()
  set(CPACK_COMPONENTS_ALL kit)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
endif()
