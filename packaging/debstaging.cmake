# Run by cpack once the school package's files are laid out, before they are packed: the
# content moves to /usr/share/diatrofi/files, the shipped originals, and the kit's files/
# becomes a link to /var/lib/diatrofi/files, the school's own content, which the package's
# postinst makes from the originals (see deb/postinst). An upgrade replaces the originals and
# never the school's content; dpkg --verify finds the package's files as shipped.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
set(root "${CPACK_TEMPORARY_DIRECTORY}/ALL_COMPONENTS_IN_ONE")
if(NOT IS_DIRECTORY "${root}")
  set(root "${CPACK_TEMPORARY_DIRECTORY}")
endif()
set(kit "${root}${CPACK_DIATROFI_DEB_PREFIX}")
if(NOT IS_DIRECTORY "${kit}/files")
  message(FATAL_ERROR "no files/ in the staged kit ${kit}")
endif()
file(MAKE_DIRECTORY "${root}/usr/share/diatrofi")
file(REMOVE_RECURSE "${root}/usr/share/diatrofi/files")
file(RENAME "${kit}/files" "${root}/usr/share/diatrofi/files")
file(CREATE_LINK /var/lib/diatrofi/files "${kit}/files" SYMBOLIC)
