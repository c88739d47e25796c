list(APPEND APP_SOURCES
  controllers/workspace_source.h
  controllers/billing_workspace_source.h controllers/billing_workspace_source.cpp
  controllers/workspace.h controllers/workspace.cpp
  controllers/splash_controller.h controllers/splash_controller.cpp
  controllers/account_setup_controller.h controllers/account_setup_controller.cpp
)
list(APPEND APP_QML_FILES
  views/splash/GlowOrb.qml
  views/splash/BrandPill.qml
  views/splash/SplashBrand.qml
  views/splash/SplashLoader.qml
)
list(APPEND APP_QML_FILES
  views/splash/LineIcon.qml
  views/AccountSetupView.qml
  views/setup/SetupField.qml
  views/setup/SideStep.qml
  views/setup/StateField.qml
  views/setup/SetupActions.qml
)
list(APPEND APP_RESOURCES
  assets/tarvellon.png
  assets/wave.png
)
