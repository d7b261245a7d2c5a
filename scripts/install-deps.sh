#!/bin/sh
# Installs what the build and the tests need on Debian 12 (as root, or through sudo).
set -eu
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
    cmake ninja-build g++ pkg-config ccache libgtest-dev \
    juce-modules-source fonts-liberation2 \
    xvfb xauth x11-apps imagemagick libxtst-dev \
    ardour >/dev/null
