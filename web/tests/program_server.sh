#!/bin/sh
# Starts the program server of the web tests in the background and waits until it
# takes requests, or stops it.
#
#   program_server.sh start SITE_DIR SOCKET LOG
#   program_server.sh stop SOCKET
set -eu
here=$(dirname "$0")
case $1 in
start)
  rm -f "$3"
  nohup node "$here/program_server.mjs" "$2" "$3" > "$4" 2>&1 &
  echo $! > "$3.pid"
  for _ in $(seq 600); do
    [ -S "$3" ] && exit 0
    kill -0 "$(cat "$3.pid")" 2>/dev/null || break
    sleep 0.1
  done
  echo "the program server did not start:"
  cat "$4"
  exit 1
  ;;
stop)
  rm -f "$2"
  [ -f "$2.pid" ] && kill "$(cat "$2.pid")" 2>/dev/null || true
  rm -f "$2.pid"
  ;;
esac
