/*
 * Checks the object that lives while the Qt application is made: it holds back one notice of Qt's
 * and turns the character encoding of the locale into UTF-8. The fixture first installs its own
 * message handler, so that whatever a Utf8LocaleStart passes on to the handler before it ends up
 * in a list the tests can compare. The locale belongs to the whole process, so it is put back
 * after each test.
 */
#include <gtest/gtest.h>
#include <langinfo.h>

#include <QString>
#include <QStringList>
#include <clocale>
#include <string>

#include "config/Utf8Locale.h"

namespace trq::config {
namespace {

// Global because a Qt message handler is a plain function pointer that carries no object with it.
// SetUp empties it, so that no test sees the messages of another.
QStringList received;

void receive(QtMsgType, const QMessageLogContext&, const QString& message) {
    received.append(message);
}

// Records what reaches the handler installed before, and puts the locale back afterwards.
class Utf8Locale : public ::testing::Test {
  protected:
    void SetUp() override {
        received.clear();
        before_ = qInstallMessageHandler(receive);
        // A null name only asks for the current locale. The text returned may be overwritten by
        // the next setlocale call, so it is copied into a string.
        locale_ = std::setlocale(LC_ALL, nullptr);
    }
    void TearDown() override {
        qInstallMessageHandler(before_);
        std::setlocale(LC_ALL, locale_.c_str());
    }

    QtMessageHandler before_ = nullptr;
    std::string locale_;
};

TEST_F(Utf8Locale, HoldsBackOnlyQtsNoticeOfTheSwitchWhileTheApplicationIsMade) {
    const char* const switched =
        "Detected locale \"C\" with character encoding \"ANSI_X3.4-1968\", which is not UTF-8.\n"
        "Qt depends on a UTF-8 locale, and has switched to \"C.UTF-8\" instead.\n"
        "If this causes problems, reconfigure your locale. See the locale(1) manual\n"
        "for more information.";
    const char* const failed =
        "Detected locale \"C\" with character encoding \"ANSI_X3.4-1968\", which is not UTF-8.\n"
        "Qt depends on a UTF-8 locale, but has failed to switch to one.\n"
        "If this causes problems, reconfigure your locale. See the locale(1) manual\n"
        "for more information.";
    {
        Utf8LocaleStart start;
        qWarning("%s", switched);
        qWarning("%s", failed);
        qWarning("QSocketNotifier: Invalid socket");
        qInfo("%s", switched);
        // From here the notice passes again. It is therefore expected twice in the list: once sent
        // as information instead of a warning, and once as a warning after this call.
        start.done();
        qWarning("%s", switched);
    }
    EXPECT_EQ(received,
              QStringList({QString::fromLatin1(failed), "QSocketNotifier: Invalid socket",
                           QString::fromLatin1(switched), QString::fromLatin1(switched)}));
}

TEST_F(Utf8Locale, TheCharacterEncodingBecomesUtf8AndTheOtherCategoriesStay) {
    for (const char* name : {"C", "POSIX"}) {
        ASSERT_NE(std::setlocale(LC_ALL, name), nullptr);
        const std::string messages = std::setlocale(LC_MESSAGES, nullptr);
        Utf8LocaleStart start;
        start.done();
        EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8") << name;
        EXPECT_EQ(std::setlocale(LC_MESSAGES, nullptr), messages) << name;
        // LC_ALL gave all categories the same name, so the name read from LC_MESSAGES serves for
        // LC_NUMERIC too. A changed LC_NUMERIC could alter the decimal point in C number
        // formatting.
        EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), messages) << name;
    }
}

TEST_F(Utf8Locale, AUtf8LocaleIsLeftAsItIs) {
    ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
    { const Utf8LocaleStart start; }
    // The object ended without a call of done(), and the encoding already fitting has to keep its
    // name.
    EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C.UTF-8");
}

}  // namespace
}  // namespace trq::config
