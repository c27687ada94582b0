#!/bin/sh
# private-cups.sh - a throw-away CUPS scheduler for the printing tests, so no
# test ever sends a job to the machine's own printers or changes their set-up.
#
#   private-cups.sh start DIR [OUTDIR]   scheduler with one raw queue, the default
#                                        ($PRIVATE_CUPS_QUEUE, else QuibbletonTest)
#   private-cups.sh start-empty DIR      the same scheduler without any queue
#   private-cups.sh queue DIR NAME KIND  adds (or replaces) queue NAME, not the default:
#                                        raw      takes any paper (Qt then chooses A4)
#                                        Letter   a driver whose default paper is Letter
#                                        A4       a driver whose default paper is A4
#                                        A5       a driver whose default paper is A5
#                                        wide     Letter with margins of 1.5in and 1in
#                                        Label    a label printer: 2.25 x 1.25in labels
#                                        failing  a raw queue whose printer fails every job
#   private-cups.sh stop DIR             stops that scheduler and removes DIR
#
# start and start-empty print shell code for the client side, one assignment a
# line:  eval "$(sh private-cups.sh start /tmp/x)"
# Every job lands whole as OUTDIR/<job id>-<title>.pdf (default OUTDIR is DIR/out),
# next to <job id>-<title>.job holding its exact title and options; a job file
# that is visible is complete. Queues abort a failed job and go on.
# With PRIVATE_CUPS_OWNER=<pid>, the scheduler is stopped and DIR removed once
# that process is gone, even when it was killed.
# Works as root and as an ordinary user; writes nothing outside DIR and OUTDIR.
# DIR must be at most 92 characters long (the socket path inside it is limited).
set -eu

usage() {
    echo "usage: $0 start DIR [OUTDIR] | start-empty DIR | queue DIR NAME raw|Letter|A4|A5|wide|Label|failing | stop DIR" >&2
    exit 2
}

verb=${1:-}
D=${2:-}
[ -n "$D" ] || usage
LIB=/usr/lib/cups
# lpadmin lives in /usr/sbin, which is not on an ordinary user's PATH on Debian.
PATH=$PATH:/usr/sbin:/sbin
export PATH

# A process that exists and is not a zombie (an orphan is not always reaped).
alive() {
    [ -n "$1" ] && kill -0 "$1" 2>/dev/null && ! grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null
}
# The scheduler of DIR $1 runs as process $2, not a process that reused its number.
# (Not for a process being started: its command line reads empty during exec.)
ours() { tr '\0' ' ' <"/proc/$2/cmdline" 2>/dev/null | grep -qF -- "-c $1/cupsd.conf"; }

client_env() {
    CUPS_SERVER="$1/run/cups.sock"
    CUPS_SERVERROOT=$1
    export CUPS_SERVER CUPS_SERVERROOT
    unset LPDEST PRINTER
}

write_backends() {
    # "tofile:/abs/dir": the job, byte for byte, as dir/<id>-<title>.<pdf|ps|prn>.
    cat >"$1/bin/backend/tofile" <<'EOF'
#!/bin/sh
[ $# -eq 0 ] && { echo 'direct tofile "Unknown" "Save jobs as files"'; exit 0; }
dir=${DEVICE_URI#tofile:}
name=$(printf '%s' "$1-$3" | tr -c 'A-Za-z0-9._-' _ | cut -c1-100)
if [ -n "${6:-}" ]; then cat -- "$6"; else cat; fi >"$dir/.$name.tmp" || exit 1   # 1: job failed
printf 'id=%s\nuser=%s\ntitle=%s\ncopies=%s\noptions=%s\n' "$1" "$2" "$3" "$4" "$5" >"$dir/$name.job"
case $(head -c 4 "$dir/.$name.tmp") in %PDF) ext=pdf ;; %!*) ext=ps ;; *) ext=prn ;; esac
chmod 0644 "$dir/.$name.tmp" "$dir/$name.job"
mv -f "$dir/.$name.tmp" "$dir/$name.$ext"   # atomic: visible means complete
EOF
    # "failing:/": a printer that takes each job and then reports it failed.
    cat >"$1/bin/backend/failing" <<'EOF'
#!/bin/sh
[ $# -eq 0 ] && { echo 'direct failing "Unknown" "Fails every job"'; exit 0; }
if [ -n "${6:-}" ]; then cat -- "$6"; else cat; fi >/dev/null
echo "ERROR: the test printer failed job $1 on purpose" >&2
exit 1
EOF
    # Run by a root scheduler only when 0700 and owned by root (then as root, else as lp).
    chmod 0700 "$1/bin/backend/tofile" "$1/bin/backend/failing"
}

# A driver that takes Qt's PDF as it is ("application/pdf 0 -": no filter), so the
# job still lands byte for byte, and tells Qt the papers and their printable areas.
# The printable area is deliberately lopsided (0.5in left, 0.25in right, 0.75in top,
# 0.25in bottom) so that centring on the paper instead of on it shows.
# write_ppd FILE DEFAULT-PAPER [LETTER-IMAGEABLE-AREA]
write_ppd() {
    cat >"$1" <<EOF
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "QUIBTEST.PPD"
*Manufacturer: "Quibbleton"
*Product: "(Test Printer)"
*ModelName: "Quibbleton Test Printer"
*ShortNickName: "Quibbleton Test Printer"
*NickName: "Quibbleton Test Printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*cupsVersion: 2.4
*cupsFilter: "application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: $2
*PageSize Letter/US Letter: "<</PageSize[612 792]/ImagingBBox null>>setpagedevice"
*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*PageSize A5/A5: "<</PageSize[420 595]/ImagingBBox null>>setpagedevice"
*PageSize Label/2.25 x 1.25in Label: "<</PageSize[162 90]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: $2
*PageRegion Letter/US Letter: "<</PageSize[612 792]/ImagingBBox null>>setpagedevice"
*PageRegion A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*PageRegion A5/A5: "<</PageSize[420 595]/ImagingBBox null>>setpagedevice"
*PageRegion Label/2.25 x 1.25in Label: "<</PageSize[162 90]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: $2
*ImageableArea Letter/US Letter: "${3:-36 18 594 738}"
*ImageableArea A4/A4: "36 18 577 788"
*ImageableArea A5/A5: "36 18 402 541"
*ImageableArea Label/2.25 x 1.25in Label: "9 9 153 81"
*DefaultPaperDimension: $2
*PaperDimension Letter/US Letter: "612 792"
*PaperDimension A4/A4: "595 842"
*PaperDimension A5/A5: "420 595"
*PaperDimension Label/2.25 x 1.25in Label: "162 90"
EOF
}

# add_queue DIR NAME KIND: the scheduler of DIR must be running.
add_queue() {
    (
        client_env "$1"
        out=$(cat "$1/outdir")
        # abort-job: a failed job is dropped and the queue goes on with the next.
        set -- "$1" "$2" "$3" -E -o printer-error-policy=abort-job
        case $3 in
        raw) set -- "$@" -v "tofile:$out" -m raw ;;   # raw: no driver, no filters
        failing) set -- "$@" -v failing:/ -m raw ;;
        Letter | A4 | A5 | Label)
            write_ppd "$1/ppd-$3.ppd" "$3"
            set -- "$@" -v "tofile:$out" -P "$1/ppd-$3.ppd"
            ;;
        wide) # Letter with margins of 1.5in left and right, 1in top and bottom
            write_ppd "$1/ppd-$3.ppd" Letter "108 72 504 720"
            set -- "$@" -v "tofile:$out" -P "$1/ppd-$3.ppd"
            ;;
        *) usage ;;
        esac
        d=$1 q=$2
        shift 3
        # lpadmin warns that raw queues and drivers are deprecated: keep that out of sight.
        lpadmin -p "$q" "$@" 2>"$d/log/lpadmin.err" || {
            cat "$d/log/lpadmin.err" >&2
            exit 1
        }
    )
}

case $verb in
start | start-empty)
    [ $# -le 3 ] || usage
    mkdir -p "$D" && D=$(cd "$D" && pwd -P)   # absolute, without symbolic links
    [ ! -e "$D/cupsd.pid" ] || { echo "$0: $D is already in use" >&2; exit 1; }
    case $D in *"'"*) echo "$0: DIR must not contain a quote" >&2; exit 1 ;; esac
    [ ${#D} -le 92 ] || { rmdir "$D" 2>/dev/null; echo "$0: DIR is too long for a socket path (92 at most)" >&2; exit 1; }
    OUT=${3:-$D/out}
    mkdir -p "$OUT" && OUT=$(cd "$OUT" && pwd -P)
    mkdir -p "$D/spool/tmp" "$D/cache" "$D/state" "$D/log" "$D/ppd" "$D/ssl" "$D/bin/backend" "$D/run"
    chmod 0755 "$D"
    chmod 0700 "$D/run"   # the socket itself is 0777: its folder keeps other users out
    printf '%s\n' "$OUT" >"$D/outdir"
    for x in cgi-bin daemon driver filter monitor notifier; do ln -sfn "$LIB/$x" "$D/bin/$x"; done
    write_backends "$D"
    cat >"$D/cups-files.conf" <<EOF
ServerRoot $D
StateDir $D/state
CacheDir $D/cache
RequestRoot $D/spool
TempDir $D/spool/tmp
ServerBin $D/bin
ServerKeychain $D/ssl
Printcap $D/printcap
ErrorLog $D/log/error_log
AccessLog $D/log/access_log
PageLog $D/log/page_log
EOF
    cat >"$D/cupsd.conf" <<EOF
Listen $D/run/cups.sock
Browsing No
BrowseLocalProtocols none
WebInterface No
LogLevel ${PRIVATE_CUPS_LOGLEVEL:-warn}
PreserveJobFiles No
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
    # A copy of cupsd: AppArmor's cupsd profile (Ubuntu) attaches by path and keeps it
    # out of /tmp. -f keeps it in the foreground, so $! is cupsd itself. The bogus
    # system bus keeps it from telling colord and the desktop about its queues and jobs.
    cp /usr/sbin/cupsd "$D/bin/cupsd"
    env -u NOTIFY_SOCKET DBUS_SYSTEM_BUS_ADDRESS=unix:path=/nonexistent \
        "$D/bin/cupsd" -f -c "$D/cupsd.conf" -s "$D/cups-files.conf" </dev/null >"$D/log/cupsd.out" 2>&1 3>&- 4>&- 5>&- 6>&- 7>&- 8>&- 9>&- &
    pid=$!
    echo "$pid" >"$D/cupsd.pid"
    die() {
        echo "$0: $1" >&2
        cat "$D/log/cupsd.out" "$D/log/error_log" >&2 2>/dev/null || :
        kill "$pid" 2>/dev/null || :
        exit 1
    }
    client_env "$D"
    i=0
    until [ -S "$CUPS_SERVER" ] && lpstat -r 2>/dev/null | grep -q 'is running'; do
        i=$((i + 1))
        { alive "$pid" && [ $i -lt 250 ]; } || die "cupsd did not start"
        sleep 0.02
    done
    Q=${PRIVATE_CUPS_QUEUE:-QuibbletonTest}
    if [ "$verb" = start ]; then
        { add_queue "$D" "$Q" raw && lpadmin -d "$Q"; } || die "could not add the queue $Q"
    fi
    owner=${PRIVATE_CUPS_OWNER:-}
    if [ -n "$owner" ]; then
        alive "$owner" || die "no process $owner"
        # Polls once a second; leaves quietly when this scheduler was stopped by "stop".
        (
            while alive "$owner"; do
                [ "$(cat "$D/cupsd.pid" 2>/dev/null)" = "$pid" ] && ours "$D" "$pid" || exit 0
                sleep 1
            done
            if ours "$D" "$pid"; then
                kill -TERM "$pid"
                sleep 1
                ! ours "$D" "$pid" || kill -KILL "$pid"
            fi
            rm -rf "$D"
        ) </dev/null >/dev/null 2>&1 3>&- 4>&- 5>&- 6>&- 7>&- 8>&- 9>&- &
        echo $! >"$D/watcher.pid"
    fi
    # Client side. CUPS_SERVERROOT hides /etc/cups/client.conf and lpoptions; LPDEST
    # wins over a "Default" line in ~/.cups/lpoptions, which would otherwise name a
    # printer this scheduler does not have; PRINTER would do the same.
    echo "CUPS_SERVER='$CUPS_SERVER'; export CUPS_SERVER"
    echo "CUPS_SERVERROOT='$D'; export CUPS_SERVERROOT"
    echo "unset PRINTER"
    if [ "$verb" = start ]; then
        echo "LPDEST='$Q'; export LPDEST"
    else
        echo "unset LPDEST"
    fi
    ;;
queue)
    [ $# -eq 4 ] || usage
    D=$(cd "$D" && pwd -P)
    [ -e "$D/cupsd.pid" ] || { echo "$0: no scheduler in $D" >&2; exit 1; }
    add_queue "$D" "$3" "$4"
    ;;
stop)
    [ $# -eq 2 ] || usage
    [ -d "$D" ] || exit 0
    D=$(cd "$D" && pwd -P)
    pid=$(cat "$D/cupsd.pid" 2>/dev/null || :)
    watcher=$(cat "$D/watcher.pid" 2>/dev/null || :)
    rm -f "$D/cupsd.pid"   # first: a watcher that wakes up now leaves quietly
    if alive "$watcher"; then kill "$watcher" 2>/dev/null || :; fi
    if [ -n "$pid" ] && ours "$D" "$pid"; then
        kill -TERM "$pid"
        i=0
        while alive "$pid" && [ $i -lt 500 ]; do
            sleep 0.01
            i=$((i + 1))
        done
        ! { alive "$pid" && ours "$D" "$pid"; } || kill -KILL "$pid"
    fi
    rm -rf "$D"
    ;;
*) usage ;;
esac
