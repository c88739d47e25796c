list(APPEND APP_SOURCES
  utils/app_validators.h utils/app_validators.cpp
  utils/app_toast.h utils/app_toast.cpp
  utils/debouncer.h utils/debouncer.cpp
  utils/responsive_layout.h utils/responsive_layout.cpp
)
# The end-to-end test's read-only view of the screens (off unless asked for).
find_package(Qt6 6.4 REQUIRED COMPONENTS Network)
list(APPEND APP_SOURCES utils/screen_probe.h utils/screen_probe.cpp)
list(APPEND APP_LINK_LIBRARIES Qt6::Network)
list(APPEND APP_SOURCES utils/modal_wheel_router.h utils/modal_wheel_router.cpp)
