// The Qt application a drawing command needs for its fonts; without a display it runs on Qt's
// offscreen platform.
#pragma once

#include <QGuiApplication>
#include <memory>

std::unique_ptr<QGuiApplication> MakeGuiApplication();
