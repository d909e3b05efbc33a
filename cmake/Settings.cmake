# Compiler and linker settings of every target.
option(TARNO_CHECKS "Trap on undefined behaviour and on misuse of the standard library" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RC_FLAGS "--codepage=65001")

include_directories(${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
add_compile_definitions(UNICODE _UNICODE NOMINMAX STRICT WINVER=0x0601 _WIN32_WINNT=0x0601)

set(options -Wall -Wextra -Werror -Wno-missing-field-initializers -fpch-preprocess -pipe)
if(TARNO_CHECKS)
    # There is no vptr check: COM objects of other modules carry no C++ type information.
    list(APPEND options -Og -g1 -D_GLIBCXX_ASSERTIONS
        -fsanitize=undefined -fno-sanitize=vptr -fsanitize-undefined-trap-on-error)
    add_link_options(-Wl,--disable-dynamicbase) # so that a crash address can be looked up as it stands
else()
    # When it optimises, GCC 12 sees overruns that are none in every std::wstring made from L"".
    # The symbol table stays: it costs no memory at run time, and lets a crash report name the function.
    list(APPEND options -O2 -DNDEBUG -Wno-array-bounds -Wno-stringop-overread -Wno-restrict)
endif()
if(TARNO_ARCH STREQUAL "x86")
    # The x87 unit's extra precision would change truncation; Windows aligns the stack to four bytes only.
    list(APPEND options -msse2 -mfpmath=sse -mstackrealign)
    add_link_options(-Wl,--enable-stdcall-fixup)
endif()
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:${options}>")
add_link_options(-static)
string(APPEND CMAKE_CXX_STANDARD_LIBRARIES
    " -lcomctl32 -lgdiplus -lmsimg32 -lshlwapi -luxtheme -lversion -lwinmm -lrpcrt4 -lpsapi")

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

set(TARNO_PRECOMPILED_HEADERS
    <windows.h> <ole2.h> <ocidl.h> <olectl.h> <commctrl.h> <msxml2.h>
    <algorithm> <array> <atomic> <charconv> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <mutex> <optional> <set> <span> <stdexcept> <string> <string_view> <thread> <unordered_map> <utility> <variant>
    <vector>)
