# A brand-new minimal Debian 12 root for scripts/check-fresh and scripts/package-check (sourced
# by them, as root). debootstrap runs once: its result is kept as a tar file in a cache folder
# ($TRELVO_ROOT_CACHE, /tmp/trelvo-root-cache by default; made again after a week, or when
# the mirror or the packages asked for change), and each check unpacks a copy of it, so that
# every check still starts from a root nothing has run in.
#   fresh_root_make MIRROR   makes $root (under /var/tmp), with the kernel's folders mounted;
#                            the EXIT trap unmounts and removes it, also when a step fails
#   in_root COMMAND...       runs COMMAND in the root, with a login's environment only

fresh_root_packages="git,ca-certificates"
fresh_root=""
fresh_root_mounted=""

fresh_root_cleanup() {
    status=$?
    if [ -n "$fresh_root" ]; then
        # whatever a command left running in the root holds its mounts: end it first
        for p in /proc/[0-9]*; do
            [ "$(readlink "$p/root" 2>/dev/null)" = "$fresh_root" ] && kill -9 "${p#/proc/}" 2>/dev/null
        done
        for m in $fresh_root_mounted; do umount -R -l "$fresh_root/$m" 2>/dev/null || true; done
        if grep -q " $fresh_root/" /proc/mounts; then
            echo "fresh root: mounts left under $fresh_root; not removing it"
        else
            rm -rf --one-file-system "$fresh_root"
        fi
        rm -f "$fresh_root.log"
    fi
    exit $status
}

# The tar file of a debootstrap of bookworm (minbase) from MIRROR, made when missing or stale.
fresh_root_tarball() {
    cache=${TRELVO_ROOT_CACHE:-/tmp/trelvo-root-cache}
    mkdir -p "$cache"
    key=$(printf '%s %s' "$1" "$fresh_root_packages" | md5sum | cut -c1-12)
    tarball="$cache/bookworm-minbase-$key.tar"
    # one debootstrap at a time, whoever else wants the same root
    exec 9>"$cache/lock"
    flock 9
    if [ -n "$(find "$tarball" -mtime -7 2>/dev/null)" ]; then
        exec 9>&-
        return
    fi
    made=$(mktemp -d /var/tmp/trelvo-debootstrap-XXXXXX)
    started=$(date +%s)
    if ! debootstrap --variant=minbase --include="$fresh_root_packages" bookworm "$made" "$1" \
        >"$made.log" 2>&1; then
        tail -n 20 "$made.log"
        rm -rf --one-file-system "$made" "$made.log"
        exit 1
    fi
    # the packages debootstrap downloaded are installed: the root needs no copy of them
    rm -f "$made"/var/cache/apt/archives/*.deb
    tar -C "$made" --numeric-owner -cf "$tarball.part" .
    mv "$tarball.part" "$tarball"
    rm -rf --one-file-system "$made" "$made.log"
    echo "fresh root: debootstrap made $tarball in $(($(date +%s) - started)) s"
    exec 9>&-
}

fresh_root_make() {
    fresh_root_tarball "$1"
    fresh_root=$(mktemp -d /var/tmp/trelvo-fresh-XXXXXX)
    trap fresh_root_cleanup EXIT
    trap 'exit 1' INT TERM HUP
    started=$(date +%s)
    tar -C "$fresh_root" --numeric-owner -xpf "$tarball"
    echo "fresh root: $fresh_root unpacked in $(($(date +%s) - started)) s"
    cp /etc/resolv.conf "$fresh_root/etc/resolv.conf" 2>/dev/null || true
    # the kernel's folders, as a booted system has them; slave mounts, so that unmounting them
    # here never unmounts anything of the host
    mount -t proc proc "$fresh_root/proc"
    fresh_root_mounted="proc"
    for m in sys dev; do
        mount --rbind "/$m" "$fresh_root/$m"
        mount --make-rslave "$fresh_root/$m"
        fresh_root_mounted="$m $fresh_root_mounted"
    done
}

# a login's environment and nothing of the calling shell's
fresh_root_env="HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin TERM=dumb"
in_root() {
    # shellcheck disable=SC2086
    chroot "$fresh_root" /usr/bin/env -i $fresh_root_env "$@"
}
