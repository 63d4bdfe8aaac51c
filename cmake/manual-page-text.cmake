# cmake -DGROFF=... -DPAGE=trelvo-convert.1 -DOUT=trelvo-convert.txt -P manual-page-text.cmake
# The manual page as plain text with CR LF line ends, for Windows, where no man program is.
execute_process(COMMAND ${GROFF} -man -Tascii -P-cbou ${PAGE}
  OUTPUT_VARIABLE text RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "groff could not set ${PAGE}")
endif()
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUT} "${text}")
