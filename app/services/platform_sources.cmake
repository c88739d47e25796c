# The app's clients of the host's native plugins.
list(APPEND APP_SOURCES
  services/print_client.h services/print_client.cpp
  services/url_launcher.h services/url_launcher.cpp
)
