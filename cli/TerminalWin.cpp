#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "cli/Terminal.h"

namespace trq::cli {

namespace {

// The console behind the stream, or none when it goes to a file or a pipe.
HANDLE consoleOf(std::FILE* stream) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

}  // namespace

// The window system's own plugin: it has the system's fonts and opens no window unless asked.
const char kReportPlatform[] = "windows";

void prepareStandardStreams() {
    for (std::FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
}

bool isTerminal(std::FILE* stream) { return consoleOf(stream) != nullptr; }

bool writeText(std::FILE* stream, const QString& text) {
    if (std::fflush(stream) != 0) return false;
    const HANDLE console = consoleOf(stream);
    if (!console) {
        const QByteArray bytes = text.toUtf8();
        const bool put = std::fwrite(bytes.constData(), 1, bytes.size(), stream) ==
                         static_cast<std::size_t>(bytes.size());
        return std::fflush(stream) == 0 && put;
    }
    const std::wstring wide = text.toStdWString();
    DWORD written = 0;
    return WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written,
                         nullptr) &&
           written == wide.size();
}

}  // namespace trq::cli
