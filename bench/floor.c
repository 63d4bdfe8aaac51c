/* The I/O floor of a batch, for scripts/bench-peers: what any converter of the same inputs into the
 * same output files must at least do. It reads every input whole, then writes the bytes of each
 * output into a file of its own, either created in place ("plain") or, as a safe replace must, into
 * a temporary file beside it that is then renamed over the name ("replace", no fsync).
 *
 * Usage: floor plain|replace OUT_DIR MANIFEST BLOB
 *   MANIFEST: lines "<input path>" prefixed by "i " and "<offset> <size> <output name>" prefixed
 *   by "o "; BLOB holds the outputs' bytes at those offsets. */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

static void fail(const char *what, const char *name) {
    perror(what);
    fprintf(stderr, "floor: %s\n", name);
    exit(1);
}

static void readAll(const char *path, char *buffer, size_t size) {
    int fd = open(path, O_RDONLY);
    if (fd < 0)
        fail("open", path);
    while (read(fd, buffer, size) > 0) {
    }
    close(fd);
}

static void writeAll(const char *path, const char *data, size_t size) {
    int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        fail("open", path);
    while (size > 0) {
        ssize_t n = write(fd, data, size);
        if (n <= 0)
            fail("write", path);
        data += n;
        size -= (size_t)n;
    }
    if (close(fd) != 0)
        fail("close", path);
}

int main(int argc, char **argv) {
    if (argc != 5)
        return 2;
    int replace = strcmp(argv[1], "replace") == 0;
    const char *out = argv[2];
    FILE *manifest = fopen(argv[3], "r");
    int blobFd = open(argv[4], O_RDONLY);
    if (!manifest || blobFd < 0)
        fail("open", argv[3]);
    struct stat st;
    fstat(blobFd, &st);
    const char *blob = st.st_size ? mmap(NULL, (size_t)st.st_size, PROT_READ, MAP_PRIVATE, blobFd, 0) : "";
    if (blob == MAP_FAILED)
        fail("mmap", argv[4]);
    static char buffer[1 << 16];
    char line[8192], path[8192], temp[8192];
    unsigned serial = 0;
    while (fgets(line, sizeof line, manifest)) {
        line[strcspn(line, "\n")] = 0;
        if (line[0] == 'i') {
            readAll(line + 2, buffer, sizeof buffer);
            continue;
        }
        unsigned long long offset, size;
        int used = 0;
        if (sscanf(line + 2, "%llu %llu %n", &offset, &size, &used) != 2)
            fail("manifest", line);
        snprintf(path, sizeof path, "%s/%s", out, line + 2 + used);
        if (!replace) {
            writeAll(path, blob + offset, size);
            continue;
        }
        snprintf(temp, sizeof temp, "%s/.%s.%x%x", out, line + 2 + used, (unsigned)getpid(), serial++);
        writeAll(temp, blob + offset, size);
        if (rename(temp, path) != 0)
            fail("rename", path);
    }
    return 0;
}
