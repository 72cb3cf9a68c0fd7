#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtPlugin>

#include <functional>
#include <memory>

class QWidget;

// The browser view of the live preview. It lives in a module of its own, loaded when the panel
// first opens, so the program starts and runs without the browser engine until then.
class LivePreviewView {
public:
    virtual ~LivePreviewView() = default;
    virtual QWidget *widget() = 0;
    // Shows `html` as a browser would show the page at `base` (empty: no base), brought back to
    // where the last page shown was scrolled to; `shown` is called once it is drawn.
    virtual void showPage(const QString &html, const QUrl &base) = 0;
    // Runs a script in the page shown and hands its result to `done`.
    virtual void runScript(const QString &script, std::function<void(const QVariant &)> done) = 0;

    // A link followed in the page, which the view never goes to itself.
    std::function<void(const QUrl &)> linkFollowed;
    // The page asked for is drawn.
    std::function<void()> shown;
};

class LivePreviewEngine {
public:
    virtual ~LivePreviewEngine() = default;
    // The view, or nothing with the reason in Italian in `error` when the engine cannot start.
    virtual std::unique_ptr<LivePreviewView> createView(QWidget *parent, QString &error) = 0;
};

#define ZeltoLivePreviewEngine_iid "example.pelmu.zelto.LivePreviewEngine/1"
Q_DECLARE_INTERFACE(LivePreviewEngine, ZeltoLivePreviewEngine_iid)
