// Qt's X11 backing store hands each painted frame to the server in shared memory and, before it
// paints over that image again, waits for the server with a round trip: one on every frame of a
// dive. A dive's frame changes a few small rectangles, which cost less to send along the
// connection than that wait; a whole window at 4K costs about the same either way.
#include "framesalongtheconnection.h"

#include <QByteArray>
#include <QtGlobal>

namespace shell {

namespace {

constexpr char Variable[] = "QT_XCB_NO_MITSHM";

} // namespace

FramesAlongTheConnection::FramesAlongTheConnection() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (!qEnvironmentVariableIsSet(Variable))
        set_ = qputenv(Variable, QByteArrayLiteral("1"));
#endif
}

FramesAlongTheConnection::~FramesAlongTheConnection() {
    if (set_)
        qunsetenv(Variable);
}

} // namespace shell
