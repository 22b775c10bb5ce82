# SDL2, SDL2_image and SDL2_mixer for the browser, built from the release
# archives kept beside this file (no machine here can download them).
#
# Their configure steps run hundreds of checks through the WebAssembly
# compiler and take minutes, and the result is the same for every checkout, so
# they are built once per machine into a cache folder outside any build tree.
# The folder's name carries the archives' sums, the compiler's version and
# this file's own text: a change to any of them builds a fresh set beside the
# old one. STASH_WEB_CACHE chooses the cache's parent folder.
#
# Defines the interface target stash_web_sdl (headers and the three static
# libraries, linked by path: asking the compiler for its own SDL port would
# make it try to download one).

set(STASH_SDL_SOURCES ${CMAKE_CURRENT_LIST_DIR})
# The compiler's JavaScript tools need Debian's acorn module, which a node
# of another origin does not find by itself.
set(ENV{NODE_PATH} "/usr/share/nodejs:$ENV{NODE_PATH}")

if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(_stash_cache_default "$ENV{XDG_CACHE_HOME}/stash")
else()
  set(_stash_cache_default "$ENV{HOME}/.cache/stash")
endif()
set(STASH_WEB_CACHE "${_stash_cache_default}" CACHE PATH "Where the SDL libraries for the browser are built once")

# Every archive must match the sum it was kept with before anything of it is unpacked.
function(stash_check_sdl_archives)
  file(STRINGS ${STASH_SDL_SOURCES}/SHA256SUMS lines)
  if(NOT lines)
    message(FATAL_ERROR "${STASH_SDL_SOURCES}/SHA256SUMS is missing or empty")
  endif()
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([0-9a-f]+)  ([A-Za-z0-9_.-]+)$")
      message(FATAL_ERROR "SHA256SUMS: cannot read the line '${line}'")
    endif()
    set(expected ${CMAKE_MATCH_1})
    set(archive ${STASH_SDL_SOURCES}/${CMAKE_MATCH_2})
    if(NOT EXISTS ${archive})
      message(FATAL_ERROR "${archive} is missing")
    endif()
    file(SHA256 ${archive} actual)
    if(NOT actual STREQUAL expected)
      message(FATAL_ERROR "${archive} does not match its checksum (${actual}, expected ${expected}); "
                          "it is not unpacked")
    endif()
  endforeach()
endfunction()

# Runs one step of a library's build, its output going to the log.
function(stash_run_sdl_step log what)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE rc)
  file(APPEND ${log} "${output}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} for the browser failed; see ${log}")
  endif()
endfunction()

# Unpacks one archive, configures, builds and installs it into prefix.
function(stash_build_sdl_library prefix work archive folder)
  set(log ${work}/${folder}.log)
  file(ARCHIVE_EXTRACT INPUT ${STASH_SDL_SOURCES}/${archive} DESTINATION ${work}/src)
  message(NOTICE "Building ${folder} for the browser, once per machine (a few minutes; log in ${log})")
  stash_run_sdl_step(${log} "Configuring ${folder}"
    ${CMAKE_COMMAND} -S ${work}/src/${folder} -B ${work}/build/${folder} -G ${CMAKE_GENERATOR}
    -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}
    -DCMAKE_MAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}
    -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_INSTALL_PREFIX=${prefix}
    -DCMAKE_PREFIX_PATH=${prefix}
    -DCMAKE_FIND_ROOT_PATH=${prefix}
    -DSDL2_DIR=${prefix}/lib/cmake/SDL2
    ${ARGN})
  stash_run_sdl_step(${log} "Building ${folder}" ${CMAKE_COMMAND} --build ${work}/build/${folder})
  stash_run_sdl_step(${log} "Installing ${folder}" ${CMAKE_COMMAND} --install ${work}/build/${folder})
endfunction()

function(stash_provide_web_sdl)
  stash_check_sdl_archives()
  file(READ ${STASH_SDL_SOURCES}/SHA256SUMS sums)
  file(READ ${CMAKE_CURRENT_FUNCTION_LIST_FILE} recipe)
  string(SHA256 key "${sums}\n${EMSCRIPTEN_VERSION}\n${CMAKE_C_COMPILER}\n${recipe}")
  string(SUBSTRING ${key} 0 16 key)
  set(prefix ${STASH_WEB_CACHE}/sdl-web-${EMSCRIPTEN_VERSION}-${key})
  set(stamp ${prefix}/.complete)

  if(NOT EXISTS ${stamp})
    file(MAKE_DIRECTORY ${STASH_WEB_CACHE})
    # Two builds configuring at once: the second waits and then finds the set.
    file(LOCK ${STASH_WEB_CACHE}/sdl-web.lock GUARD FUNCTION TIMEOUT 3600)
    if(NOT EXISTS ${stamp})
      set(work ${prefix}.work)
      # Whatever an interrupted attempt left is started over.
      file(REMOVE_RECURSE ${prefix} ${work})
      stash_build_sdl_library(${prefix} ${work} SDL2-2.26.5.tar.gz SDL2-2.26.5
        -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF)
      stash_build_sdl_library(${prefix} ${work} SDL2_image-2.6.3.tar.gz SDL2_image-2.6.3
        -DBUILD_SHARED_LIBS=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON
        -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF
        -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF
        -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF
        -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF)
      stash_build_sdl_library(${prefix} ${work} SDL2_mixer-2.6.2.tar.gz SDL2_mixer-2.6.2
        -DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_VENDORED=OFF
        -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_WAVE=ON
        -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_OPUS=OFF
        -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_OGG=OFF)
      file(REMOVE_RECURSE ${work})
      file(WRITE ${stamp} "${key}\n")
    endif()
  endif()

  add_library(stash_web_sdl INTERFACE)
  target_include_directories(stash_web_sdl INTERFACE ${prefix}/include ${prefix}/include/SDL2)
  target_link_libraries(stash_web_sdl INTERFACE
    ${prefix}/lib/libSDL2_mixer.a ${prefix}/lib/libSDL2_image.a ${prefix}/lib/libSDL2.a)
  message(STATUS "SDL for the browser: ${prefix}")
endfunction()

stash_provide_web_sdl()
