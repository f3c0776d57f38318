// The Qt application a drawing command needs for its fonts. The command line needs no display:
// it always runs on Qt's offscreen platform, whatever the surroundings name.
#pragma once

#include <QGuiApplication>
#include <memory>

// A failure of Qt's start (no platform plugin, for instance) ends the program with one stderr
// line "error: <Qt's message>" and exit status 2; nothing has been written by then.
std::unique_ptr<QGuiApplication> MakeGuiApplication();
