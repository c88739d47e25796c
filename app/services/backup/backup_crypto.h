#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <stdexcept>

// libcrypto's context types, as <openssl/types.h> names them.
struct evp_md_ctx_st;
struct evp_mac_ctx_st;
struct evp_cipher_ctx_st;

// The cryptography of the backup container, on OpenSSL's libcrypto: PBKDF2-HMAC-SHA-256, AES-256-CBC
// with PKCS#7 padding, HMAC-SHA-256, SHA-256 and the system's random source. The incremental classes
// let a payload of hundreds of megabytes pass through in slices, never whole.
namespace BackupCrypto {

class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `count` bytes from the operating system's secure source.
QByteArray randomBytes(int count);

// RFC 8018 PBKDF2 with HMAC-SHA-256.
QByteArray pbkdf2Sha256(QByteArrayView password, QByteArrayView salt, int iterations, int length);

QByteArray sha256(QByteArrayView data);
QByteArray hmacSha256(QByteArrayView key, QByteArrayView data);

// Equal texts, compared without stopping early: lengths combined by exclusive or, then every position
// up to the longer length (a position past the end of the shorter counts as 0).
bool constantTimeEquals(QByteArrayView a, QByteArrayView b);

class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256 &) = delete;
    Sha256 &operator=(const Sha256 &) = delete;
    void add(QByteArrayView data);
    QByteArray result(); // the 32 raw bytes

private:
    struct evp_md_ctx_st *_ctx;
};

class HmacSha256 {
public:
    explicit HmacSha256(QByteArrayView key);
    ~HmacSha256();
    HmacSha256(const HmacSha256 &) = delete;
    HmacSha256 &operator=(const HmacSha256 &) = delete;
    void add(QByteArrayView data);
    QByteArray result();

private:
    struct evp_mac_ctx_st *_ctx;
};

// AES-256-CBC encryption with PKCS#7 padding, a slice at a time: every call appends what it produced.
class AesCbcEncryptor {
public:
    AesCbcEncryptor(QByteArrayView key, QByteArrayView iv);
    ~AesCbcEncryptor();
    AesCbcEncryptor(const AesCbcEncryptor &) = delete;
    AesCbcEncryptor &operator=(const AesCbcEncryptor &) = delete;
    void add(QByteArrayView plain, QByteArray &out);
    void finish(QByteArray &out);

private:
    struct evp_cipher_ctx_st *_ctx;
};

// Decrypts AES-256-CBC in place and removes the PKCS#7 padding; throws on a wrong length or padding.
void decryptAesCbcInPlace(QByteArray &data, QByteArrayView key, QByteArrayView iv);

// Standard Base64 with "=" padding, no line breaks, fed in slices of any size.
class Base64Encoder {
public:
    void add(QByteArrayView data, QByteArray &out);
    void finish(QByteArray &out);

private:
    unsigned char _carry[3] = {};
    int _carried = 0;
};

QByteArray base64(QByteArrayView data);
// Strict standard Base64: a length that is a multiple of 4, "=" only at the end, nothing else. Throws.
QByteArray base64Decode(QByteArrayView text);

// Lower-case hexadecimal.
QByteArray hex(QByteArrayView bytes);

} // namespace BackupCrypto
