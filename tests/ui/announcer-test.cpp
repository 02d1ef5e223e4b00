#include "announcer.h"
#include "mainwindow.h"

#include <QAccessible>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Keeps the accessibility events sent while it lives.
class EventLog {
public:
    EventLog()
    {
        events().clear();
        QAccessible::installUpdateHandler(&Record);
    }
    ~EventLog() { QAccessible::installUpdateHandler(nullptr); }

    // How often the object was shown to assistive technology.
    int Shows(QObject* object) const
    {
        int count = 0;
        for (const auto& [source, type] : events())
            count += source == object && type == QAccessible::ObjectShow;
        return count;
    }

private:
    static std::vector<std::pair<QObject*, QAccessible::Event>>& events()
    {
        static std::vector<std::pair<QObject*, QAccessible::Event>> log;
        return log;
    }
    static void Record(QAccessibleEvent* event)
    {
        events().emplace_back(event->object(), event->type());
    }
};

} // namespace

class AnnouncerTest : public QObject {
    Q_OBJECT

private slots:
    void isAHiddenNotification();
    void showsItsTextOnlyWhileTheWindowIsShown();
    void windowAnnouncesAPresentedQuestion();
};

void AnnouncerTest::isAHiddenNotification()
{
    QWidget window;
    tavrano::Announcer announcer(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    announcer.Announce(u"Question 1/5: All answers are correct."_s);

    QVERIFY(announcer.isHidden());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&announcer);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Notification);
    QCOMPARE(accessible->text(QAccessible::Name), u"Question 1/5: All answers are correct."_s);
}

void AnnouncerTest::showsItsTextOnlyWhileTheWindowIsShown()
{
    QWidget window;
    tavrano::Announcer announcer(&window);
    EventLog log;
    announcer.Announce(u"before"_s);
    QCOMPARE(log.Shows(&announcer), 0);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    announcer.Announce(u"once"_s);
    announcer.Announce(u"once"_s);
    // The same text again is said again.
    QCOMPARE(log.Shows(&announcer), 2);
}

void AnnouncerTest::windowAnnouncesAPresentedQuestion()
{
    auto window = std::make_unique<TfMain>(120, 20240611);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto* announcer = window->findChild<tavrano::Announcer*>();
    QVERIFY(announcer);
    window->findChild<QPushButton*>(u"btExercise"_s)->click();
    QVERIFY(announcer->accessibleName().startsWith(u"Question 1 of 10. Given: "_s));
}

QTEST_MAIN(AnnouncerTest)
#include "announcer-test.moc"
