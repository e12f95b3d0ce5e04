// How a program's frames reach an X server: along the connection itself rather than through an
// image in shared memory, for which the toolkit waits on the server before every frame it paints.
#pragma once

namespace shell {

// While a guard lives, an application made on X11 sends its frames along the connection; it
// does nothing elsewhere, or where the user has already chosen (QT_XCB_NO_MITSHM is set).
class FramesAlongTheConnection {
public:
    FramesAlongTheConnection();
    ~FramesAlongTheConnection(); // later processes started by the program are not affected
    FramesAlongTheConnection(const FramesAlongTheConnection&) = delete;
    FramesAlongTheConnection& operator=(const FramesAlongTheConnection&) = delete;

private:
    bool set_ = false;
};

} // namespace shell
