/*
 * Wraps OpenSSL's random source, PBKDF2, SHA-256, HMAC-SHA-256 and AES-256-CBC, and adds a Base64
 * codec on top of EVP_EncodeBlock. The hashers, the encryptor and the Base64 encoder work as
 * streams: add is called repeatedly with pieces of any length, then result or finish once, and
 * what does not yet fill a block waits inside the object. The encryptor and encoder append to a
 * caller's buffer, so their outputs can be chained piece by piece. Decryption instead takes the
 * whole ciphertext at once and overwrites it. Failures that are detected leave as a thrown
 * CryptoError.
 */
#include "backup_crypto.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <climits>

namespace BackupCrypto {

namespace {

const unsigned char *bytes(QByteArrayView v) { return reinterpret_cast<const unsigned char *>(v.data()); }

[[noreturn]] void fail(const char *what) { throw CryptoError(what); }

// OpenSSL takes these lengths as int while Qt sizes are wider, so a plain cast of a 3 GiB size
// would come out negative. Larger input has to be split by the caller.
int checkedInt(qsizetype size)
{
    if (size < 0 || size > INT_MAX)
        fail("A slice is too large for the cipher.");
    return int(size);
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Built at compile time with 256 entries, so a byte of any value can index it without a range
// check. Everything outside the alphabet maps to -1, including '=' and the terminating zero of
// kAlphabet, which the loop to 64 leaves out.
constexpr std::array<signed char, 256> decodeTable()
{
    std::array<signed char, 256> t{};
    for (auto &v : t)
        v = -1;
    for (int i = 0; i < 64; ++i)
        t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
    return t;
}
constexpr auto kDecode = decodeTable();

} // namespace

QByteArray randomBytes(int count)
{
    QByteArray out(count, Qt::Uninitialized);
    if (count > 0 && RAND_bytes(reinterpret_cast<unsigned char *>(out.data()), count) != 1)
        fail("The secure random source failed.");
    return out;
}

// The password's length is passed explicitly, so zero bytes inside it count towards the key.
QByteArray pbkdf2Sha256(QByteArrayView password, QByteArrayView salt, int iterations, int length)
{
    QByteArray out(length, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(password.data(), checkedInt(password.size()), bytes(salt), checkedInt(salt.size()),
                          iterations, EVP_sha256(), length, reinterpret_cast<unsigned char *>(out.data())) != 1)
        fail("The key could not be derived.");
    return out;
}

QByteArray sha256(QByteArrayView data)
{
    Sha256 h;
    h.add(data);
    return h.result();
}

QByteArray hmacSha256(QByteArrayView key, QByteArrayView data)
{
    HmacSha256 h(key);
    h.add(data);
    return h.result();
}

// The run time must not tell where the first difference lies, so there is no early return:
// differences are ORed into acc over the longer length. The sizes seed acc, so "a" and "a"
// followed by a zero byte differ although the missing byte is read as 0.
bool constantTimeEquals(QByteArrayView a, QByteArrayView b)
{
    const qsizetype n = std::max(a.size(), b.size());
    unsigned long long acc = static_cast<unsigned long long>(a.size()) ^ static_cast<unsigned long long>(b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
        const unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
        acc |= static_cast<unsigned long long>(x ^ y);
    }
    return acc == 0;
}

Sha256::Sha256() : _ctx(EVP_MD_CTX_new())
{
    if (!_ctx || EVP_DigestInit_ex(_ctx, EVP_sha256(), nullptr) != 1)
        fail("SHA-256 is not available.");
}

Sha256::~Sha256() { EVP_MD_CTX_free(_ctx); }

void Sha256::add(QByteArrayView data)
{
    if (!data.isEmpty() && EVP_DigestUpdate(_ctx, data.data(), size_t(data.size())) != 1)
        fail("SHA-256 failed.");
}

// Finalises the context, so it is called once and nothing may be added after it.
QByteArray Sha256::result()
{
    QByteArray out(32, Qt::Uninitialized);
    unsigned int len = 0;
    if (EVP_DigestFinal_ex(_ctx, reinterpret_cast<unsigned char *>(out.data()), &len) != 1 || len != 32)
        fail("SHA-256 failed.");
    return out;
}

HmacSha256::HmacSha256(QByteArrayView key) : _ctx(nullptr)
{
    EVP_MAC *mac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
    if (!mac)
        fail("HMAC is not available.");
    _ctx = EVP_MAC_CTX_new(mac);
    // The context holds its own reference to the algorithm, so the fetched one can be released
    // here, before any check that may throw.
    EVP_MAC_free(mac);
    char digest[] = "SHA256";
    // A length of 0 makes OpenSSL measure the string itself; the end marker is what stops it
    // reading the array.
    const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                                 OSSL_PARAM_construct_end()};
    if (!_ctx || EVP_MAC_init(_ctx, bytes(key), size_t(key.size()), params) != 1)
        fail("HMAC-SHA-256 could not start.");
}

HmacSha256::~HmacSha256() { EVP_MAC_CTX_free(_ctx); }

void HmacSha256::add(QByteArrayView data)
{
    if (!data.isEmpty() && EVP_MAC_update(_ctx, bytes(data), size_t(data.size())) != 1)
        fail("HMAC-SHA-256 failed.");
}

QByteArray HmacSha256::result()
{
    QByteArray out(32, Qt::Uninitialized);
    size_t len = 0;
    if (EVP_MAC_final(_ctx, reinterpret_cast<unsigned char *>(out.data()), &len, 32) != 1 || len != 32)
        fail("HMAC-SHA-256 failed.");
    return out;
}

AesCbcEncryptor::AesCbcEncryptor(QByteArrayView key, QByteArrayView iv) : _ctx(EVP_CIPHER_CTX_new())
{
    if (key.size() != 32 || iv.size() != 16)
        fail("AES-256-CBC takes a 32-byte key and a 16-byte initialisation vector.");
    if (!_ctx || EVP_EncryptInit_ex(_ctx, EVP_aes_256_cbc(), nullptr, bytes(key), bytes(iv)) != 1)
        fail("AES-256-CBC could not start.");
}

AesCbcEncryptor::~AesCbcEncryptor() { EVP_CIPHER_CTX_free(_ctx); }

// Appends only the blocks completed so far: 20 bytes into a fresh encryptor yield 16, and 4 wait
// for the next call. The plaintext must not be a view into out, because the resize may move that
// buffer.
void AesCbcEncryptor::add(QByteArrayView plain, QByteArray &out)
{
    if (plain.isEmpty())
        return;
    const qsizetype at = out.size();
    // One block of slack covers bytes held from earlier calls that this piece completes; the
    // resize below cuts back to what was written.
    out.resize(at + plain.size() + 16);
    int written = 0;
    if (EVP_EncryptUpdate(_ctx, reinterpret_cast<unsigned char *>(out.data() + at), &written, bytes(plain),
                          checkedInt(plain.size())) != 1)
        fail("AES-256-CBC encryption failed.");
    out.resize(at + written);
}

// Writes the last block with its padding of 1 to 16 bytes. Padding is added even to whole blocks,
// so 32 bytes of plaintext become 48.
void AesCbcEncryptor::finish(QByteArray &out)
{
    const qsizetype at = out.size();
    out.resize(at + 16);
    int written = 0;
    if (EVP_EncryptFinal_ex(_ctx, reinterpret_cast<unsigned char *>(out.data() + at), &written) != 1)
        fail("AES-256-CBC encryption failed.");
    out.resize(at + written);
}

// On success data shrinks to the plaintext. If it throws once decryption has begun, data no longer
// holds the ciphertext.
void decryptAesCbcInPlace(QByteArray &data, QByteArrayView key, QByteArrayView iv)
{
    if (key.size() != 32 || iv.size() != 16)
        fail("AES-256-CBC takes a 32-byte key and a 16-byte initialisation vector.");
    if (data.isEmpty() || data.size() % 16 != 0)
        fail("The ciphertext is not whole blocks.");
    // Frees the context on every way out, including the throws below.
    struct Ctx {
        EVP_CIPHER_CTX *p = EVP_CIPHER_CTX_new();
        ~Ctx() { EVP_CIPHER_CTX_free(p); }
    } ctx;
    if (!ctx.p || EVP_DecryptInit_ex(ctx.p, EVP_aes_256_cbc(), nullptr, bytes(key), bytes(iv)) != 1)
        fail("AES-256-CBC could not start.");
    // In place, exactly (OpenSSL refuses buffers that overlap partly): without its padding logic every
    // call writes as many bytes as it reads, where it read them. The padding is checked here after.
    EVP_CIPHER_CTX_set_padding(ctx.p, 0);
    auto *buf = reinterpret_cast<unsigned char *>(data.data());
    // 16 MiB fits an int and is a multiple of the block size, so each slice ends on a block
    // boundary and written must equal n.
    constexpr qsizetype kSlice = qsizetype(1) << 24;
    for (qsizetype at = 0; at < data.size();) {
        const qsizetype n = std::min(kSlice, data.size() - at);
        int written = 0;
        if (EVP_DecryptUpdate(ctx.p, buf + at, &written, buf + at, int(n)) != 1 || written != n)
            fail("AES-256-CBC decryption failed.");
        at += n;
    }
    // The last byte gives the padding length, and that many final bytes must all hold the same
    // value: 32 bytes ending in four 4s leave 28. At least one block is present, so a length up to
    // 16 stays inside the buffer.
    const int pad = buf[data.size() - 1];
    if (pad < 1 || pad > 16)
        fail("The padding of the ciphertext is wrong.");
    for (int i = 1; i <= pad; ++i)
        if (buf[data.size() - i] != pad)
            fail("The padding of the ciphertext is wrong.");
    data.resize(data.size() - pad);
}

// Output is the same however the input is cut, because '=' may appear only at the very end and so
// only whole groups of three are encoded here. Adding 1 byte and then 5 first completes the
// carried group with 2 of them, encodes the other 3 directly and carries nothing.
void Base64Encoder::add(QByteArrayView data, QByteArray &out)
{
    qsizetype i = 0;
    while (_carried > 0 && _carried < 3 && i < data.size())
        _carry[_carried++] = static_cast<unsigned char>(data[i++]);
    if (_carried == 3) {
        const qsizetype at = out.size();
        // EVP_EncodeBlock also writes a terminating zero; the extra byte makes room for it and is
        // then cut off.
        out.resize(at + 4 + 1);
        EVP_EncodeBlock(reinterpret_cast<unsigned char *>(out.data() + at), _carry, 3);
        out.resize(at + 4);
        _carried = 0;
    }
    const qsizetype whole = (data.size() - i) / 3 * 3;
    if (whole > 0) {
        // EVP_EncodeBlock takes an int; slices keep well below it.
        constexpr qsizetype kSlice = qsizetype(3) << 22;
        for (qsizetype done = 0; done < whole; done += kSlice) {
            const qsizetype n = std::min(kSlice, whole - done);
            const qsizetype at = out.size();
            out.resize(at + n / 3 * 4 + 1);
            EVP_EncodeBlock(reinterpret_cast<unsigned char *>(out.data() + at), bytes(data.sliced(i + done)), int(n));
            out.resize(at + n / 3 * 4);
        }
        i += whole;
    }
    // At most two bytes remain, and the carry is empty whenever any do.
    while (i < data.size())
        _carry[_carried++] = static_cast<unsigned char>(data[i++]);
}

// Encodes the one or two carried bytes as a final group padded with '='. Clearing the carry lets
// the encoder start on new input.
void Base64Encoder::finish(QByteArray &out)
{
    if (_carried == 0)
        return;
    const qsizetype at = out.size();
    out.resize(at + 4 + 1);
    EVP_EncodeBlock(reinterpret_cast<unsigned char *>(out.data() + at), _carry, _carried);
    out.resize(at + 4);
    _carried = 0;
}

QByteArray base64(QByteArrayView data)
{
    QByteArray out;
    out.reserve((data.size() + 2) / 3 * 4);
    Base64Encoder e;
    e.add(data, out);
    e.finish(out);
    return out;
}

// Strict: line breaks, spaces and '=' anywhere but the end are refused. "TQ==" gives 19 and 16,
// which pack to 0x4D0000; the two bytes that stand for padding are chopped, leaving "M".
QByteArray base64Decode(QByteArrayView text)
{
    if (text.size() % 4 != 0)
        fail("Base64 text has a length that is not a multiple of 4.");
    if (text.isEmpty())
        return {};
    int padding = 0;
    if (text.endsWith("=="))
        padding = 2;
    else if (text.endsWith('='))
        padding = 1;
    QByteArray out((text.size() / 4) * 3, Qt::Uninitialized);
    auto *o = reinterpret_cast<unsigned char *>(out.data());
    const auto *p = bytes(text);
    const qsizetype groups = text.size() / 4;
    for (qsizetype g = 0; g < groups; ++g, p += 4) {
        const bool last = g == groups - 1;
        const int a = kDecode[p[0]], b = kDecode[p[1]];
        const int c = last && padding == 2 ? 0 : kDecode[p[2]];
        const int d = last && padding >= 1 ? 0 : kDecode[p[3]];
        // A -1 from the table sets the sign bit of the OR, so one test covers all four characters.
        if ((a | b | c | d) < 0)
            fail("Base64 text holds a character outside its alphabet.");
        const unsigned v = (unsigned(a) << 18) | (unsigned(b) << 12) | (unsigned(c) << 6) | unsigned(d);
        *o++ = static_cast<unsigned char>(v >> 16);
        *o++ = static_cast<unsigned char>(v >> 8);
        *o++ = static_cast<unsigned char>(v);
    }
    out.chop(padding);
    return out;
}

QByteArray hex(QByteArrayView bytes) { return bytes.toByteArray().toHex(); }

} // namespace BackupCrypto
