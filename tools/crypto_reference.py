#!/usr/bin/env python3
"""Stand-alone XXTEA (corrected block TEA) used only to make known answers for the C++ tests.

Written from the published algorithm of Wheeler and Needham, independently of the C++ code:
the text's UTF-8 bytes become little-endian 32-bit words (last one zero-filled), one more
word holds the byte count, the key is cut or zero-filled to 16 bytes, the output is Base64.

    tools/crypto_reference.py encrypt TEXT KEY     -> Base64
    tools/crypto_reference.py decrypt BASE64 KEY   -> text
"""
import base64
import struct
import sys

MASK = 0xFFFFFFFF
DELTA = 0x9E3779B9


def _mix(total, y, z, p, e, k):
    a = ((z >> 5) ^ ((y << 2) & MASK)) + ((y >> 3) ^ ((z << 4) & MASK))
    b = (total ^ y) + (k[(p & 3) ^ e] ^ z)
    return (a & MASK) ^ (b & MASK)


def _key_words(key: bytes):
    key = (key + b"\0" * 16)[:16]
    return list(struct.unpack("<4I", key))


def encipher_words(v, k):
    n = len(v)
    cycles = 6 + 52 // n
    total = 0
    z = v[n - 1]
    for _ in range(cycles):
        total = (total + DELTA) & MASK
        e = (total >> 2) & 3
        for p in range(n):
            y = v[(p + 1) % n]
            v[p] = (v[p] + _mix(total, y, z, p, e, k)) & MASK
            z = v[p]
    return v


def decipher_words(v, k):
    n = len(v)
    cycles = 6 + 52 // n
    total = (cycles * DELTA) & MASK
    y = v[0]
    for _ in range(cycles):
        e = (total >> 2) & 3
        for p in range(n - 1, -1, -1):
            z = v[(p - 1) % n]
            v[p] = (v[p] - _mix(total, y, z, p, e, k)) & MASK
            y = v[p]
        total = (total - DELTA) & MASK
    return v


def encrypt(data: bytes, key: bytes) -> str:
    if not data:
        return ""
    padded = data + b"\0" * ((-len(data)) % 4)
    words = list(struct.unpack("<%dI" % (len(padded) // 4), padded)) + [len(data)]
    out = encipher_words(words, _key_words(key))
    return base64.b64encode(struct.pack("<%dI" % len(out), *out)).decode("ascii")


def decrypt(text: str, key: bytes) -> bytes:
    raw = base64.b64decode(text, validate=True)
    if not raw:
        return b""
    if len(raw) % 4 or len(raw) < 8:
        raise ValueError("bad cipher length")
    words = decipher_words(list(struct.unpack("<%dI" % (len(raw) // 4), raw)), _key_words(key))
    count = words[-1]
    room = (len(words) - 1) * 4
    if count > room or count + 4 <= room:
        raise ValueError("bad length word")
    return struct.pack("<%dI" % (len(words) - 1), *words[:-1])[:count]


def main(argv):
    if len(argv) != 4 or argv[1] not in ("encrypt", "decrypt"):
        print(__doc__, file=sys.stderr)
        return 2
    key = argv[3].encode("utf-8")
    if argv[1] == "encrypt":
        print(encrypt(argv[2].encode("utf-8"), key))
    else:
        print(decrypt(argv[2], key).decode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
