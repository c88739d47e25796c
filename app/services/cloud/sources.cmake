# The cloud account and what rests on it: secrets, HTTP, sign-in, the document writes, the update check.
find_package(Qt6 6.4 REQUIRED COMPONENTS Network)
find_package(QCoro6 REQUIRED COMPONENTS Network)
find_package(Qt6Keychain REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)

list(APPEND APP_SOURCES
  services/cloud/http_client.h services/cloud/http_client.cpp
  services/cloud/json_body.h services/cloud/json_body.cpp
  services/cloud/cloud_errors.h services/cloud/cloud_errors.cpp
  services/cloud/local_secret_store.h services/cloud/local_secret_store.cpp
  services/cloud/loopback_redirect.h services/cloud/loopback_redirect.cpp
  services/cloud/google_consent.h services/cloud/google_consent.cpp
  services/cloud/cloud_account_service.h services/cloud/cloud_account_service.cpp
  services/cloud/cloud_document_write.h services/cloud/cloud_document_write.cpp
  services/cloud/business_profile_sync_service.h services/cloud/business_profile_sync_service.cpp
  services/cloud/activity_heartbeat_service.h services/cloud/activity_heartbeat_service.cpp
  services/cloud/firebase_service.h services/cloud/firebase_service.cpp
  services/cloud/update_service.h services/cloud/update_service.cpp
  controllers/google_link_controller.h controllers/google_link_controller.cpp
  controllers/update_controller.h controllers/update_controller.cpp
  views/app_services.h views/app_services.cpp
)
list(APPEND APP_QML_FILES
  views/update/UpdateDialog.qml
)
list(APPEND APP_LINK_LIBRARIES Qt6::Network QCoro6::Network Qt6Keychain::Qt6Keychain nlohmann_json::nlohmann_json)
# The heartbeat and the update check send the project's version.
set_source_files_properties(services/cloud/activity_heartbeat_service.cpp PROPERTIES
  COMPILE_DEFINITIONS TARVELLON_VERSION="${PROJECT_VERSION}")
