// A Qt generic plugin that tells when a program has shown its first window, so that a program
// is timed from its start to its window without code of its own for it. Loaded by the
// application object when QT_PLUGIN_PATH names the folder above generic/ and
// QT_QPA_GENERIC_PLUGINS=trq61showprobe; it then prints "shown <CLOCK_MONOTONIC nanoseconds>"
// on stdout and ends the program at once, so the program's exit path (which writes files)
// never runs.
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QWindow>
#include <cstdio>
#include <ctime>

namespace {

// The first top-level window is exposed: its expose handler paints it. An event posted then
// comes after that paint and after whatever else was already pending.
class ShowProbe final : public QObject {
  public:
    ShowProbe() { QCoreApplication::instance()->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && !exposed_) {
            const auto* window = qobject_cast<QWindow*>(watched);
            if (window != nullptr && window->isTopLevel() && window->isExposed()) {
                exposed_ = true;
                QCoreApplication::postEvent(this, new QEvent(kShownEvent), Qt::LowEventPriority);
            }
        }
        return false;
    }

    bool event(QEvent* event) override {
        if (event->type() != kShownEvent) return QObject::event(event);
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("shown %lld\n",
                    static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec);
        std::fflush(stdout);
        _exit(0);
    }

  private:
    static constexpr QEvent::Type kShownEvent = QEvent::User;
    bool exposed_ = false;
};

}  // namespace

class ShowProbePlugin final : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "ShowProbe.json")

  public:
    QObject* create(const QString& key, const QString&) override {
        if (key.compare(QLatin1String("trq61showprobe"), Qt::CaseInsensitive) != 0) return nullptr;
        return new ShowProbe;
    }
};

#include "ShowProbe.moc"
