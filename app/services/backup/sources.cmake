# The encrypted backup container and its restore, on OpenSSL's libcrypto.
find_package(OpenSSL 3 REQUIRED COMPONENTS Crypto)
list(APPEND APP_SOURCES
  services/backup/backup_crypto.h services/backup/backup_crypto.cpp
  services/backup/backup_json.h services/backup/backup_json.cpp
  services/backup/decrypted_backup.h services/backup/decrypted_backup.cpp
  services/backup/backup_container.h services/backup/backup_container.cpp
  services/backup/backup_service.h services/backup/backup_service.cpp
  services/backup/google_drive_service.h services/backup/google_drive_service.cpp
  services/backup/drive_auto_backup_service.h services/backup/drive_auto_backup_service.cpp
)
list(APPEND APP_LINK_LIBRARIES OpenSSL::Crypto)
list(APPEND APP_SOURCES
  controllers/settings_controller.h controllers/settings_controller.cpp
  controllers/settings_drive.cpp
)
