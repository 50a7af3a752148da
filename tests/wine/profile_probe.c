/* A Windows console program: looks keys up through the Windows profile API as the Windows
 * program of the TRQ61-7N does (GetPrivateProfileStringA with a buffer of 2,048 characters),
 * for the profile differential test.
 *
 * Its one argument names a list of lines, in hexadecimal so that any byte passes:
 *   F <path>            the file that the following look-ups read
 *   K <section> <key>   one look-up
 * It prints "acp <code page>" first, then for each look-up "-" when the API gave the default,
 * else "=" and the value's bytes in hexadecimal. */
#include <stdio.h>
#include <string.h>
#include <windows.h>

#define BUFFER_CHARACTERS 2048

static const char missing[] = "\x01missing\x01";

static void unhex(const char *hex, char *out, size_t room) {
    size_t n = 0;
    unsigned byte;
    while (n + 1 < room && sscanf(hex, "%2x", &byte) == 1) {
        out[n++] = (char)byte;
        hex += 2;
    }
    out[n] = '\0';
}

int main(int argc, char **argv) {
    static char line[65536], path[4096], section[4096], key[4096], value[BUFFER_CHARACTERS];
    FILE *list;
    if (argc != 2 || !(list = fopen(argv[1], "rb"))) {
        fprintf(stderr, "usage: profile_probe LIST\n");
        return 2;
    }
    printf("acp %u\n", GetACP());
    while (fgets(line, sizeof line, list)) {
        char *keyHex;
        DWORD length, at;
        if (line[0] == 'F') {
            unhex(line + 2, path, sizeof path);
            continue;
        }
        keyHex = strchr(line + 2, ' ');
        if (line[0] != 'K' || !keyHex) {
            fprintf(stderr, "profile_probe: a line of neither kind: %s", line);
            return 2;
        }
        *keyHex++ = '\0';
        unhex(line + 2, section, sizeof section);
        unhex(keyHex, key, sizeof key);
        length = GetPrivateProfileStringA(section, key, missing, value, sizeof value, path);
        if (length == sizeof missing - 1 && memcmp(value, missing, length) == 0) {
            puts("-");
            continue;
        }
        putchar('=');
        for (at = 0; at < length; ++at) printf("%02x", (unsigned char)value[at]);
        putchar('\n');
    }
    return fflush(stdout) == 0 ? 0 : 1;
}
