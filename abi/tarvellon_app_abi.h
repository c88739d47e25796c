// The one contract between the host program and data/app.so. Plain C so neither side links the other;
// both use the same Qt shared libraries in one process. Grow it only by appending fields and raising
// TARVELLON_ABI_VERSION; the app reads fields beyond version 1 only when the version says they exist.
#pragma once

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define TARVELLON_ABI_VERSION 1u

// Reply to a channel message. bytes == NULL means a null reply: no handler on that channel.
typedef void (*TarvellonReplyFn)(void *reply_user, const uint8_t *bytes, size_t len);

// Incoming message on a channel; answer it through the context's reply() with the token.
typedef void (*TarvellonMessageHandler)(void *handler_user, const uint8_t *bytes, size_t len, int64_t token);

typedef struct TarvellonEngineContext {
    uint32_t abi_version;
    void *qml_engine;       // QQmlEngine*
    void *view;             // QQuickView*
    const char *asset_path; // UTF-8, the engine's asset folder

    // Named message channels to the native plugins; all null when the host has no plugins.
    void *channel_user;
    void (*send)(void *channel_user, const char *channel, const uint8_t *bytes, size_t len,
                 TarvellonReplyFn on_reply, void *reply_user);
    void (*set_handler)(void *channel_user, const char *channel, TarvellonMessageHandler handler,
                        void *handler_user);
    void (*reply)(void *channel_user, int64_t token, const uint8_t *bytes, size_t len);
} TarvellonEngineContext;

// Returns 0 when start-up has begun; anything else means the app could not start.
typedef int (*TarvellonAppEntryFn)(const TarvellonEngineContext *ctx, int argc, const char *const *argv);

#define TARVELLON_APP_ENTRY_SYMBOL "tarvellon_app_entry"

#ifdef __cplusplus
}
#endif
