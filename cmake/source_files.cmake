# glob_sources(VARIABLE DIRECTORY [RECURSE] PATTERN...): the files in DIRECTORY (with RECURSE, and
# in the folders below it) whose names match a PATTERN, as full paths in a steady order, looked
# for again at each build. A file or folder below DIRECTORY whose name begins with a dot or # is
# never one of them: editors keep their lock, autosave and swap files so, and Emacs's lock file
# (".#page.cpp", a link to nowhere) would otherwise break the build as a source that is missing.
function(glob_sources variable directory)
  set(patterns ${ARGN})
  set(how GLOB)
  if(patterns MATCHES "^RECURSE;")
    set(how GLOB_RECURSE)
    list(POP_FRONT patterns)
  endif()
  list(TRANSFORM patterns PREPEND "${directory}/")
  file(${how} found RELATIVE "${directory}" CONFIGURE_DEPENDS ${patterns})
  list(FILTER found EXCLUDE REGEX "(^|/)[.#]")
  list(SORT found)
  list(TRANSFORM found PREPEND "${directory}/")
  set(${variable} ${found} PARENT_SCOPE)
endfunction()
