# Run by cpack after it made the packages. CPack's debug-symbol package has faults that
# Debian's tools reject: its md5sums name the files by their paths in the build folder, so
# dpkg cannot verify them; it has no copyright file or changelog; and its debug files are
# marked executable. This writes the md5sums again from the files themselves, makes the
# package's documentation folder a link to velorapay's, as Debian's own -dbgsym packages have
# it (the package depends on that exact version of velorapay), and makes the debug files plain
# readable files, then builds the package again in place.
foreach(package ${CPACK_PACKAGE_FILES})
  if(NOT package MATCHES "-dbgsym_[^/]*\\.ddeb$")
    continue()
  endif()
  set(root ${CPACK_TOPLEVEL_DIRECTORY}/dbgsym-contents)
  file(REMOVE_RECURSE ${root})
  execute_process(COMMAND dpkg-deb --raw-extract ${package} ${root} COMMAND_ERROR_IS_FATAL ANY)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${root} ${root}/usr/*)
  list(SORT files)
  set(sums "")
  foreach(path ${files})
    file(CHMOD ${root}/${path} FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
    file(MD5 ${root}/${path} sum)
    string(APPEND sums "${sum}  ${path}\n")
  endforeach()
  file(WRITE ${root}/DEBIAN/md5sums "${sums}")
  file(MAKE_DIRECTORY ${root}/usr/share/doc)
  file(CREATE_LINK velorapay ${root}/usr/share/doc/velorapay-dbgsym SYMBOLIC)
  execute_process(COMMAND dpkg-deb --root-owner-group --build ${root} ${package}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${root})
endforeach()
