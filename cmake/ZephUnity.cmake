# zeph_unity_build(<target>)
# Compiles the target's C++ sources in batches: each batch is one generated source that includes
# up to ZEPH_UNITY_BATCH of them, all from one folder, so that the heavy common headers are parsed
# once per batch instead of once per file. An error still names the original file and line.
#
# CMake's own unity build includes each source by its absolute path, so the generated files differ
# from one checkout to the next and the compiler cache never serves a second clone. Here a batch
# names its sources relative to itself: two checkouts with their build folders at the same place
# (build/, build-sanitize/, ...) produce the same batches, byte for byte, and share the cache.
#
# Sources outside the source tree (generated code), sources with compile definitions or options
# of their own, and those of ZEPH_UNITY_ALONE are compiled on their own. ZEPH_UNITY=OFF (or ZEPH_UNITY_BATCH <= 1) compiles every file on its own.
option(ZEPH_UNITY "Compile the libraries and tests in batches of sources" ON)
set(ZEPH_UNITY_BATCH 8 CACHE STRING "Largest number of sources in one batch")

# Sources compiled on their own: their file-local names (an anonymous namespace's `Commands` alias
# or settings table, a test's helpers) clash with a neighbour's in the same folder. Paths from the
# top of the source tree.
set(ZEPH_UNITY_ALONE
  client/src/API/base/access/DHCPv4SessionInfo.cpp
  client/src/API/base/access/DHCPv6Protocol.cpp
  client/src/API/base/access/DHCPv6SessionInfo.cpp
  client/src/API/base/access/IPv4CPProtocol.cpp
  client/src/API/base/access/IPv6CPProtocol.cpp
  client/src/API/base/capture/InterfaceMonitor.cpp
  client/src/API/base/coordination/NetworkInfo.cpp
  client/src/API/base/coordination/NetworkInfoMonitor.cpp
  client/src/API/base/core/ScheduleGroup.cpp
  client/src/API/base/frame/FrameFieldModifier.cpp
  client/src/API/base/http/HTTPSessionInfo.cpp
  client/src/API/base/latency/LatencyDistribution.cpp
  client/src/API/base/latency/LatencyDistributionMobile.cpp
  client/src/API/base/multicast/MLDMulticastListenerSession.cpp
  client/src/API/base/multicast/MLDv1MulticastListenerSession.cpp
  client/src/API/base/port/IPv6Configuration.cpp
  client/src/API/base/rtp/RTPOutboundResult.cpp
  client/src/API/base/rtp/RTPProtocol.cpp
  client/src/API/base/session/ZephrodyneServerServiceInfo.cpp
  client/src/API/base/trigger/TriggerBasic.cpp
  client/src/API/base/trigger/TriggerBasicMobile.cpp
  client/test/port/PortResults_test.cpp
  client/test/port/Port_test.cpp
  client/test/results/ResultShapes_test.cpp
  client/test/rtp/RtpResults_test.cpp
  shared/address2/src/Quorvane/MACAddress.cpp
  shared/address2/test/IPv6Address_test.cpp
  shared/address2/test/MACAddress_test.cpp
  shared/communication/test/PhysicalInterfaceDescriptor_test.cpp
  shared/communication/test/ResultRecords_test.cpp
  shared/communication/test/TagFormat_test.cpp
  shared/rpc/test/ClientServer_test.cpp
  shared/rpc/test/PublishedNames_test.cpp
  shared/rpc/test/ServerDispatch_test.cpp
  shared/rpc/test/ServerLifecycle_test.cpp
  shared/rpc/test/ServerSessions_test.cpp
  shared/rpc/test/ServerTransport_test.cpp)
list(TRANSFORM ZEPH_UNITY_ALONE PREPEND "${PROJECT_SOURCE_DIR}/")

function(zeph_unity_build target)
  if(NOT ZEPH_UNITY OR ZEPH_UNITY_BATCH LESS_EQUAL 1)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(unity_dir ${binary_dir}/unity/${target})
  set(kept "")
  set(batched "")
  foreach(source IN LISTS sources)
    if(NOT IS_ABSOLUTE "${source}")
      set(source "${source_dir}/${source}")
    endif()
    # A source with flags of its own keeps them only when it is compiled alone.
    get_source_file_property(defines "${source}" TARGET_DIRECTORY ${target} COMPILE_DEFINITIONS)
    get_source_file_property(options "${source}" TARGET_DIRECTORY ${target} COMPILE_OPTIONS)
    if(source MATCHES "\\.(cpp|cc)$" AND NOT source IN_LIST ZEPH_UNITY_ALONE
       AND NOT defines AND NOT options
       AND NOT source MATCHES "^${CMAKE_BINARY_DIR}/")
      list(APPEND batched "${source}")
    else()
      list(APPEND kept "${source}")
    endif()
  endforeach()
  if(NOT batched)
    return()
  endif()

  # Batches never span two folders: a batch is rebuilt when one of its files changes, and a
  # folder's files share most of their headers. Most sources name their command area through a
  # file-local alias (`namespace Commands = ...`): a batch takes at most one of those, filled
  # first come, first served.
  set(batches "")
  set(sizes "")
  set(aliased "")
  set(folders "")
  foreach(source IN LISTS batched)
    get_filename_component(source_folder "${source}" DIRECTORY)
    file(STRINGS "${source}" alias REGEX "namespace Commands =")
    if(alias)
      set(alias 1)
    else()
      set(alias 0)
    endif()
    list(LENGTH batches count)
    set(chosen -1)
    set(i 0)
    while(i LESS count)
      list(GET folders ${i} folder)
      list(GET sizes ${i} size)
      list(GET aliased ${i} taken)
      if(folder STREQUAL source_folder AND size LESS ZEPH_UNITY_BATCH AND NOT (alias AND taken))
        set(chosen ${i})
        break()
      endif()
      math(EXPR i "${i} + 1")
    endwhile()
    if(chosen EQUAL -1)
      list(APPEND batches "${source}")
      list(APPEND sizes 1)
      list(APPEND aliased ${alias})
      list(APPEND folders "${source_folder}")
    else()
      list(GET batches ${chosen} batch)
      list(GET sizes ${chosen} size)
      list(GET aliased ${chosen} taken)
      math(EXPR size "${size} + 1")
      if(alias)
        set(taken 1)
      endif()
      list(REMOVE_AT batches ${chosen})
      list(INSERT batches ${chosen} "${batch}|${source}")
      list(REMOVE_AT sizes ${chosen})
      list(INSERT sizes ${chosen} ${size})
      list(REMOVE_AT aliased ${chosen})
      list(INSERT aliased ${chosen} ${taken})
    endif()
  endforeach()

  set(index 0)
  set(unity_sources "")
  foreach(batch IN LISTS batches)
    string(REPLACE "|" ";" batch "${batch}")
    set(content "// Generated: one batch of ${target}'s sources.\n")
    foreach(source IN LISTS batch)
      file(RELATIVE_PATH relative ${unity_dir} "${source}")
      string(APPEND content "#include \"${relative}\"\n")
    endforeach()
    set(unity_file ${unity_dir}/batch_${index}.cpp)
    file(CONFIGURE OUTPUT ${unity_file} CONTENT "${content}")
    list(APPEND unity_sources ${unity_file})
    math(EXPR index "${index} + 1")
  endforeach()

  # The original files stay listed (for editors and `make` dependencies) but are not compiled.
  set_source_files_properties(${batched} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
  target_sources(${target} PRIVATE ${unity_sources})
  # GCC takes an included source for a header and warns that a class of it holds a member of an
  # anonymous namespace's type; compiled alone the same code draws no warning.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()
