#!/usr/bin/env bash
# Starts the one Wine server of a test run in $WINEPREFIX, which is made on the
# first run, and Wine's services with it; or stops it. Its output goes
# nowhere: a process that kept ctest's pipe open would hold the test.
# usage: wine_server.sh start WINESERVER WINE64 | stop WINESERVER
set -u
case $1 in
  start)
    mkdir -p "$WINEPREFIX" || exit 1
    # A server that is running already stays.
    "$2" -p < /dev/null > /dev/null 2>&1
    "$3" wineboot -i < /dev/null > /dev/null 2>&1
    ;;
  stop)
    "$2" -k
    ;;
esac
