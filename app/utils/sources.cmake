list(APPEND APP_SOURCES
  utils/registry.h utils/registry.cpp
  utils/perf_log.h
  utils/startup_trace.h
  utils/preferences.h utils/preferences.cpp
  utils/responsive_sizing.h utils/responsive_sizing.cpp
)
