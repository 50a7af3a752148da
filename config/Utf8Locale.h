#pragma once

#include <QtGlobal>

namespace trq::config {

// Qt sets the C library's locale from the environment when the application object is made.
// From Qt 6.8 on it then switches a character encoding that is not UTF-8 (the C and POSIX
// locales, one not generated) to UTF-8 and says so in four lines on stderr, before the
// messages that scripts compare byte for byte. The programs read and write UTF-8 in every
// locale under any Qt 6, so the notice tells their users nothing. Made just before the
// application object, this holds that notice back and passes every other message on, Qt's
// warning that it found no UTF-8 locale too; done() after it makes the same switch under
// every Qt, so that the C library's own texts (strerror) are UTF-8 as well.
class Utf8LocaleStart {
  public:
    Utf8LocaleStart();
    ~Utf8LocaleStart();
    Utf8LocaleStart(const Utf8LocaleStart&) = delete;
    Utf8LocaleStart& operator=(const Utf8LocaleStart&) = delete;

    // Once the application object is made: gives messages back to the handler before, and
    // switches the character encoding to UTF-8 where it is not.
    void done();

  private:
    QtMessageHandler previous_;
    bool done_ = false;
};

}  // namespace trq::config
