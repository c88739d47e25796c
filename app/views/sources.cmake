list(APPEND APP_SOURCES
  views/app_theme.h views/app_theme.cpp
  views/my_app.h views/my_app.cpp
  views/navigator.h views/navigator.cpp
)
list(APPEND APP_QML_FILES
  views/Main.qml
  views/SplashView.qml
  views/HomeView.qml
  views/WalletView.qml
  views/StartupErrorView.qml
  views/components/PlaceholderPage.qml
)
include(views/components/sources.cmake OPTIONAL)
include(views/navigation/sources.cmake OPTIONAL)
include(views/session_sources.cmake OPTIONAL)
include(views/preview_sources.cmake OPTIONAL)
include(views/newinvoice/sources.cmake OPTIONAL)
include(views/dialogs/sources.cmake OPTIONAL)
