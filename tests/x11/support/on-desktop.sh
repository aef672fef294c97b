#!/bin/sh
# How ctest runs an X11 test: `on-desktop.sh XSESSION PROGRAM ARGS...`.
# Listing the tests touches no desktop; a test runs inside a private desktop
# of its own.
xsession=$1
shift
case " $* " in
*" --gtest_list_tests "*) exec "$@" ;;
esac
exec "$xsession" "$@"
