#include <windows.h>

#include "cli/Console.h"
#include "cli/Interrupts.h"
#include "cli/PasswordInput.h"
#include "cli/Secret.h"
#include "translations/English.h"

namespace trq::cli {

using translations::trEnglish;

namespace {

// The console itself, also when standard input and output are redirected.
HANDLE openConsole(const wchar_t* name) {
    return CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                       nullptr, OPEN_EXISTING, 0, nullptr);
}

}  // namespace

// Asks on the console with the echo off, in UTF-16 both ways. Every way out gives the console
// its echo back: Enter, end of input (Ctrl-Z), and Ctrl-C or the console closed, after which
// the process ends as the interrupt would have ended it.
std::optional<QString> passwordFromTerminal() {
    const HANDLE input = openConsole(L"CONIN$");
    const HANDLE output = openConsole(L"CONOUT$");
    DWORD saved = 0;
    if (input == INVALID_HANDLE_VALUE || output == INVALID_HANDLE_VALUE ||
        !GetConsoleMode(input, &saved)) {
        if (input != INVALID_HANDLE_VALUE) CloseHandle(input);
        if (output != INVALID_HANDLE_VALUE) CloseHandle(output);
        printError(
            trEnglish("trq61ctl", "No terminal to ask for the password on: use --password-file."));
        return std::nullopt;
    }
    InterruptScope interrupts({Interrupt::Break, Interrupt::Terminate, Interrupt::HangUp}, false);
    SetConsoleMode(input,
                   (saved | ENABLE_LINE_INPUT | ENABLE_PROCESSED_INPUT) & ~ENABLE_ECHO_INPUT);
    const std::wstring prompt = passwordPrompt().toStdWString();
    DWORD count = 0;
    WriteConsoleW(output, prompt.data(), static_cast<DWORD>(prompt.size()), &count, nullptr);
    std::wstring typed;
    bool entered = false;
    for (;;) {
        wchar_t c = 0;
        DWORD got = 0;
        // Ctrl-C ends the read with nothing, the handler having counted it.
        if (!ReadConsoleW(input, &c, 1, &got, nullptr) || got != 1 || interrupts.count() > 0) {
            break;
        }
        if (c == L'\n' || c == L'\r') {
            entered = true;
            break;
        }
        if (c == 0x1A) break;  // Ctrl-Z, the console's end of input
        typed.push_back(c);
    }
    SetConsoleMode(input, saved);
    WriteConsoleW(output, L"\r\n", 2, &count, nullptr);
    CloseHandle(input);
    CloseHandle(output);
    QString password = QString::fromStdWString(typed);
    device::wipeMemory(typed.data(), typed.size() * sizeof(wchar_t));
    if (interrupts.count() > 0) {
        wipe(password);
        interrupts.endAsInterrupted();
    }
    if (!entered) {
        wipe(password);
        printError(trEnglish("trq61ctl", "No password given: nothing was sent to the TRQ61-7N."));
        return std::nullopt;
    }
    return validPassword(std::move(password));
}

}  // namespace trq::cli
