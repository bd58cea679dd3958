#pragma once

#include <QUrl>

class QObject;
class QWebEnginePage;

// The pages stay inside the kit. Whether the engine may load url: a file of the kit
// (AppFolder), not a folder of it, or data the page holds itself. Nothing else is requested or
// navigated to, so a page's script cannot read a file outside the kit and a link cannot list a
// folder.
bool isInsideKit(const QUrl &url);

// A page of the one profile every view shares, kept in memory only (the program writes nothing
// to disk), whose every request and navigation goes through isInsideKit.
QWebEnginePage *newKitOnlyPage(QObject *parent);
