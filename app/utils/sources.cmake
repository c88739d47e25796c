list(APPEND APP_SOURCES
  utils/registry.h utils/registry.cpp
  utils/perf_log.h
  utils/startup_trace.h
  utils/preferences.h utils/preferences.cpp
  utils/responsive_sizing.h utils/responsive_sizing.cpp
  utils/process_time_zone.h utils/process_time_zone.cpp
  utils/serial_queue.h
  utils/alive_guard.h
  utils/pool_file_read.h
  utils/app_close.h utils/app_close.cpp
)
# Text helpers (money, numbers, dates) and shell helpers (validators, toasts, debouncer) keep lists of their own.
include(utils/text_sources.cmake OPTIONAL)
include(utils/shell_sources.cmake OPTIONAL)
include(utils/input_sources.cmake OPTIONAL)
