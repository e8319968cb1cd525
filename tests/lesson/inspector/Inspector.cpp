// A Qt plugin that tells a test what a running program shows. Qt loads it into any program that is started
// with QT_QPA_GENERIC_PLUGINS=inspector, so the client under test is the very one that is shipped.
#include "Protocol.h"
#include "Screen.h"
#include "WidgetPath.h"

#include <QApplication>
#include <QClipboard>
#include <QDataStream>
#include <QDir>
#include <QGenericPlugin>
#include <QHostAddress>
#include <QInputMethodEvent>
#include <QPointer>
#include <QSaveFile>
#include <QScreen>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWidget>
#include <QWindow>

namespace inspector {
namespace {

/// A file is quicker than the socket, which passes a piece for each turn of the event loop.
QString asFile(const QPixmap& picture)
{
    const QString path = QDir::home().filePath("inspected.ppm");
    return picture.save(path) ? path : QString();
}

bool isWithin(const QWidget* inner, const QWidget* outer)
{
    return inner && (inner == outer || outer->isAncestorOf(inner));
}

/// Where the pointer last moved within the program. Like a click, a movement goes to the topmost window only,
/// and to none that a modal window blocks.
class PointerWatch : public QObject
{
public:
    explicit PointerWatch(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

    bool hasReached(const QWidget* widget) const
    {
        const QWidget* window = widget->window();
        if (m_window != window->windowHandle())
            return false;
        const QWidget* child = window->childAt(m_position);
        return isWithin(child ? child : window, widget);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (receiver->isWindowType() && event->type() == QEvent::MouseMove) {
            m_window = receiver;
            m_position = static_cast<QMouseEvent*>(event)->pos();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            m_window.clear(); // The click may change what lies there.
        }
        return false;
    }

private:
    QPointer<QObject> m_window;
    QPoint m_position;
};

bool compose(const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    return QApplication::focusWidget() && QApplication::sendEvent(QApplication::focusWidget(), &event);
}

QVariant describe(QWidget* widget, Request request, const PointerWatch& pointer)
{
    const QWidget* window = widget->window();
    const QRect geometry(originOnScreen(window) + widget->mapTo(window, {}), widget->size());
    switch (request) {
    case Request::Geometry:
        return geometry;
    case Request::Text:
        return readableText(widget);
    case Request::Picture:
        return asFile(widget->grab());
    case Request::IsUncovered:
        return isTopmostAt(window, geometry.center());
    case Request::WouldTakeClick:
        return widget->isEnabled() && pointer.hasReached(widget);
    case Request::HasFocus:
        return isWithin(QApplication::focusWidget(), widget);
    default:
        return {};
    }
}

QVariant answer(Request request, const QString& argument, const PointerWatch& pointer)
{
    switch (request) {
    case Request::Screen:
        return asFile(QApplication::primaryScreen()->grabWindow(0));
    case Request::Clipboard:
        return QApplication::clipboard()->text();
    case Request::Compose:
        return compose(argument);
    default:
        QWidget* widget = findWidget(argument);
        return widget ? describe(widget, request, pointer) : QVariant();
    }
}

void serve(QTcpSocket* socket, const PointerWatch* pointer)
{
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, pointer] {
        QDataStream stream(socket);
        Request request{};
        QString argument;
        stream.startTransaction();
        stream >> request >> argument;
        if (stream.commitTransaction())
            stream << answer(request, argument, *pointer);
    });
}

} // namespace

class Plugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "inspector.json")

public:
    /// The application owns what this returns.
    QObject* create(const QString&, const QString& name) override
    {
        auto* server = new QTcpServer;
        const auto* pointer = new PointerWatch(server);
        connect(server, &QTcpServer::newConnection, server, [server, pointer] {
            while (QTcpSocket* socket = server->nextPendingConnection())
                serve(socket, pointer);
        });
        if (server->listen(QHostAddress::LocalHost)) {
            QSaveFile file(
                portFile(QDir::homePath(), name.isEmpty() ? QApplication::applicationName() : name));
            if (file.open(QIODevice::WriteOnly) && file.write(QByteArray::number(server->serverPort())) > 0)
                file.commit();
        }
        return server;
    }
};

} // namespace inspector

#include "Inspector.moc"
