# Turns the secrets file into the definitions that common/secrets.h declares.
#
# A value may hold any printable ASCII, CMake's own ";", "[" and "\" included, so it is made hexadecimal the moment it
# is read. It never goes into a message, the cache or a command line.

# Each setting with the number of its characters.
set(QVX_SECRETS
  aesKeyK1=32 aesIvK1=16
  aesKeyK2=32 aesIvK2=16
  aesKeyK3=32 aesIvK3=16
  userNameSalt=120
  passwordSalt=120
  defaultAdminPassword=8
  deviceChecksumConstant=120
  enrollmentChecksumConstant=120
  enrollBarcodeChecksumConstant=120
  tokenRequestChecksumConstant=120
  featureCheckConstant=120
  deviceTokenSigningKey=120
  localCommandChecksumConstant=120
  vantrelChecksumConstant=120
  fileCipherFirstValue=16
  fileCipherSecondValue=16
)

# Writes a new secrets file from the system's random source. An existing file is left alone.
function(draw_secrets_file path)
  if(EXISTS "${path}")
    return()
  endif()
  set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  set(content "")
  foreach(secret IN LISTS QVX_SECRETS)
    string(REGEX MATCH "(.+)=(.+)" _ "${secret}")
    string(APPEND content "${CMAKE_MATCH_1}=")
    file(READ /dev/urandom random LIMIT ${CMAKE_MATCH_2} HEX)
    string(REGEX MATCHALL ".." bytes "${random}")
    foreach(byte IN LISTS bytes)
      math(EXPR index "0x${byte} % 64")
      string(SUBSTRING "${alphabet}" ${index} 1 character)
      string(APPEND content "${character}")
    endforeach()
    string(APPEND content "\n")
  endforeach()

  # Created empty by the shell, which can refuse to overwrite and keep other users out from the first moment.
  execute_process(COMMAND sh -c [[umask 077 && set -C && : > "$0"]] "${path}" COMMAND_ERROR_IS_FATAL ANY)
  file(APPEND "${path}" "${content}")
  message(NOTICE "Drew new key material into ${path}\nKeep that file: without it the stored data cannot be read.")
endfunction()

# Sets <result> to the hexadecimal form of the value that the file gives to <name>.
function(read_secret path name length result)
  file(READ "${path}" content)
  if(NOT "\n${content}" MATCHES "\n${name}=([^\r\n]*)")
    message(FATAL_ERROR "The setting ${name} is missing from ${path}")
  endif()
  string(HEX "${CMAKE_MATCH_1}" hex)
  string(LENGTH "${hex}" digits)
  math(EXPR found "${digits} / 2")
  if(NOT found EQUAL length OR NOT hex MATCHES "^([2-6].|7[^f])+$")
    message(FATAL_ERROR "The setting ${name} in ${path} must be ${length} printable ASCII characters (it has ${found})")
  endif()
  set(${result} "${hex}" PARENT_SCOPE)
endfunction()

# A static library with one object per value, so that the linker gives each library only the values that it uses.
# Sets QVX_SECRETS_PATH to the file that they came from.
function(add_secrets_library target)
  set(path "${QVX_SECRETS_FILE}")
  if(NOT path)
    set(path "${PROJECT_SOURCE_DIR}/qvx.secrets")
    draw_secrets_file("${path}")
  elseif(NOT EXISTS "${path}")
    message(FATAL_ERROR "QVX_SECRETS_FILE names no file: ${path}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${path}")
  set(QVX_SECRETS_PATH "${path}" PARENT_SCOPE)

  set(folder "${PROJECT_BINARY_DIR}/secrets")
  file(MAKE_DIRECTORY "${folder}")
  file(CHMOD "${folder}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

  add_library(${target} STATIC)
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
  foreach(secret IN LISTS QVX_SECRETS)
    string(REGEX MATCH "(.+)=(.+)" _ "${secret}")
    set(name "${CMAKE_MATCH_1}")
    read_secret("${path}" ${name} ${CMAKE_MATCH_2} hex)
    string(REGEX REPLACE "(..)" "\\\\x\\1" literal "${hex}")
    file(CONFIGURE OUTPUT "${folder}/${name}.cpp" @ONLY CONTENT
      "#include \"common/secrets.h\"\nconstinit const std::string_view qvx::@name@ = \"@literal@\";\n")
    target_sources(${target} PRIVATE "${folder}/${name}.cpp")
  endforeach()
endfunction()
